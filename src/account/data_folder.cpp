/*
 * Keeps small files in one owner-only folder. Reads and writes build their path with filePath, and
 * writes pass through writeBytes, which prepares the folder first and then swaps in the finished
 * file.
 */
#include "account/data_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace account {

DataFolder DataFolder::standard() {
    return DataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString DataFolder::filePath(const QString& name) const {
    return QDir(path_).filePath(name);
}

bool DataFolder::ensure() const {
    // mkpath also succeeds when the folder is already there, so the permissions below are set on
    // every call.
    if (!QDir().mkpath(path_)) return false;
    // Also an existing folder: earlier versions made it readable by everyone.
    return QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
}

bool DataFolder::exists(const QString& name) const {
    return QFile::exists(filePath(name));
}

std::optional<QJsonObject> DataFolder::readObject(const QString& name) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A valid JSON array is refused too, so callers get an object or nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

bool DataFolder::writeObject(const QString& name, const QJsonObject& content) const {
    return writeBytes(name, QJsonDocument(content).toJson(QJsonDocument::Indented));
}

bool DataFolder::writeBytes(const QString& name, const QByteArray& content) const {
    if (!ensure()) return false;
    QSaveFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Set on the new file before anything is in it; commit() keeps these permissions.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    // The write must take every byte before commit runs. After a short write, commit is skipped
    // and QSaveFile drops its temporary file, leaving the old one in place.
    return file.write(content) == content.size() && file.commit();
}

bool DataFolder::remove(const QString& name) const {
    const QString file = filePath(name);
    // A missing file counts as removed.
    return !QFile::exists(file) || QFile::remove(file);
}

} // namespace account
