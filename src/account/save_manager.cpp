/*
 * Holds what the run knows about the logged-in account and looks after the older local save.
 * Missing keys are filled in the returned record, not in the file on disk.
 */
#include "account/save_manager.h"

#include "account/login_migration.h"

namespace account {

SaveManager::SaveManager(DataFolder folder) : folder_(std::move(folder)) {}

bool SaveManager::write_save(const QJsonObject& content) {
    if (!folder_.writeObject(UNpath, content)) return false;
    folder_.remove(path);
    return true;
}

std::optional<QJsonObject> SaveManager::read_save() {
    std::optional<QJsonObject> record = folder_.readObject(UNpath);
    if (!record) return record;
    // The same fill as the login screen's migration of this file.
    migrateOlderSave(*record);
    // Only raised here: reading a record with another name leaves an earlier 1 standing until
    // logOut() clears it.
    if (record->value(QStringLiteral("Username")) == QStringLiteral("Corvina :3")) CorvinaCheck = 1;
    return record;
}

bool SaveManager::create_new_save_file() {
    return write_save(data);
}

void SaveManager::logOut() {
    FetchedData = {};
    FetchedTitles = {};
    Username.clear();
    Password.clear();
    // Becomes an empty object, not the null it starts as, so isNull() is false after a log-out.
    ServerTime = QJsonObject();
    Email.clear();
    playerFlagged = QString();
    ActiveTitle.clear();
    CorvinaCheck = 0;
    path = kOldestSaveName;
    UNpath = kOlderSaveName;
}

} // namespace account
