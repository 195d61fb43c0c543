#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace account {

// The per-user data folder and the whole-file JSON files the account keeps in it.
// Names are plain file names of ours, never paths from outside.
class DataFolder {
public:
    explicit DataFolder(QString path) : path_(std::move(path)) {}
    // The platform's per-user data folder of the game.
    static DataFolder standard();

    QString path() const { return path_; }
    QString filePath(const QString& name) const;

    // Makes the folder when it is missing; only the owner may enter it, read or write in it.
    // False when it could not be made so.
    bool ensure() const;

    bool exists(const QString& name) const;
    // The file's JSON object; nothing when the file is missing or holds no JSON object.
    std::optional<QJsonObject> readObject(const QString& name) const;
    // Replaces the whole file at once, so a crash leaves the old file or the new one. Only the
    // owner may read or write it.
    bool writeObject(const QString& name, const QJsonObject& content) const;
    bool writeBytes(const QString& name, const QByteArray& content) const;
    // True when the file is gone afterwards (also when it never existed).
    bool remove(const QString& name) const;

private:
    QString path_;
};

} // namespace account
