/*
 * Stores five integers as a run of QVariants in one file and reads them back into the same fields.
 * Nothing in the file names the values, so the list in save() and the assignments in LoadData()
 * must keep the same order.
 */
#include "account/legacy_files.h"

#include <QDataStream>
#include <QFile>
#include <QVariant>

namespace account {

SnorgShellHandler::SnorgShellHandler(DataFolder folder, QObject* parent)
    : engine::Node(QStringLiteral("SnorgShellHandler"), parent), folder_(std::move(folder)) {}

bool SnorgShellHandler::save() const {
    QByteArray content;
    QDataStream out(&content, QIODevice::WriteOnly);
    for (qint64 v : {AssignedTime, AssignedResource, AssignedValue, HasHint, Shell})
        out << QVariant::fromValue(v);
    // The status is tested before the file is touched, so a failed serialisation leaves the former
    // file in place.
    return out.status() == QDataStream::Ok && folder_.writeBytes(Save_PathShell, content);
}

void SnorgShellHandler::LoadData() {
    Loading = 0;
    QFile file(folder_.filePath(Save_PathShell));
    if (!file.open(QIODevice::ReadOnly)) return;
    QDataStream in(&file);
    qint64 values[5];
    for (qint64& v : values) {
        QVariant read;
        in >> read;
        bool ok = false;
        v = read.toLongLong(&ok);
        // A short or damaged file changes nothing rather than half the fields.
        if (in.status() != QDataStream::Ok || !ok) return;
    }
    AssignedTime = values[0];
    AssignedResource = values[1];
    AssignedValue = values[2];
    HasHint = values[3];
    Shell = values[4];
}

} // namespace account
