#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace core {
class GameManager;
}

namespace account {

// One key of the save record: where its value lives in the scene, what the new-player
// record holds for it and what a load falls back to when the key is missing or malformed.
struct SaveKey {
    QString name;
    // The value as the record carries it.
    std::function<QJsonValue(core::GameManager&)> write;
    // Stores a checked value and answers true; answers false and stores nothing when the value
    // is of the wrong type or out of range. Empty for keys the load does not read.
    std::function<bool(core::GameManager&, const QJsonValue&)> read;
    // The new-player record's value; nothing when that record lacks the key.
    std::optional<QJsonValue> newPlayer;
    // What the load takes for a missing or malformed key: the new-player value, or for a
    // key that record lacks, the value its group's migration writes.
    QJsonValue fallback;
};

// The 188 keys of every save, in the order the record's tables list them.
const QList<SaveKey>& saveKeys();

// The first record of a new account (144 keys); the login screen sets its "Username".
QJsonObject newPlayerRecord();

// The record every save uploads: 188 keys from the state and the panels, "TimeSince" the
// clock's Unix time `now`.
QJsonObject saveRecord(core::GameManager& root, qint64 now);

// The record of an ascension: the save record without "CESHDT" and with an empty "TownName"
// (187 keys).
QJsonObject ascensionRecord(core::GameManager& root, qint64 now);

// The legacy save snapshot (127 keys): the new-player record's keys without "WheelToken", the
// seasonal tokens, "Titles" and the display settings, from the state, "TimeSince" `now`.
// Nothing stores it.
QJsonObject legacySaveSnapshot(core::GameManager& root, qint64 now);

// Copies every key the load reads from `record` into the state and the panels. A missing or
// malformed key takes its fallback, so the state is always whole. Answers the names of the
// keys that fell back.
QStringList loadRecord(core::GameManager& root, const QJsonObject& record);

} // namespace account
