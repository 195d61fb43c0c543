#pragma once

#include "account/data_folder.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace account {

// The account store of the whole run: what the login screen learns about the account
// and hands on to the main scene, kept across every scene change. Only the main loop
// touches it.
class SaveManager {
public:
    static inline const QString kOldestSaveName = QStringLiteral("BrimSaveData.json");
    static inline const QString kOlderSaveName = QStringLiteral("BrimSaveDataUN.json");

    explicit SaveManager(DataFolder folder);

    QJsonObject FetchedData;   // the save record fetched at login
    QJsonObject FetchedTitles; // holds nothing; emptied by the log-out
    QString Username;
    QString Password;      // the player token, never the password
    QJsonValue ServerTime; // the world record; null until the first world reply
    QString Email;
    QJsonValue playerFlagged; // the account flag as fetched, sent back unchanged
    QString ActiveTitle;
    QString path = kOldestSaveName;  // the oldest, encrypted local save (only ever deleted)
    QString UNpath = kOlderSaveName; // the older plain local save
    int CorvinaCheck = 0;
    QString MainScene = QStringLiteral("main"); // the scene a successful login opens
    QJsonObject data;                           // the new-player record

    // Writes `content` as the older local save, replacing the whole file, then deletes
    // the oldest save. False when the file could not be written (the oldest is kept).
    bool write_save(const QJsonObject& content);
    // The older local save with its missing keys filled as the login screen's migration
    // fills them; nothing when it is missing or unreadable.
    std::optional<QJsonObject> read_save();
    // Writes the default record, which is the new-player record `data`, as the older
    // local save.
    bool create_new_save_file();

    // The profile's log-out: forgets the account. `data` and `MainScene` stay.
    void logOut();

    const DataFolder& folder() const { return folder_; }

private:
    DataFolder folder_;
};

} // namespace account
