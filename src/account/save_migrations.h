#pragma once

#include <QJsonObject>

namespace account {

// Brings a fetched record of an older layout up to date: each step looks for one key and,
// when it is missing, writes its whole group of keys with their loader defaults. A key that
// exists is never changed, and a group is filled only through its test key.
void migrateRecord(QJsonObject& record);

} // namespace account
