#pragma once

#include <QJsonObject>

namespace account {

// Fills an older local save (from before saves lived on the server) for its first upload.
// Each row looks for one key and, only when that key is missing, writes its whole group.
// Keys outside these rows are left to the cloud load.
void migrateOlderSave(QJsonObject& record);

} // namespace account
