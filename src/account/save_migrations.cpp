/*
 * Upgrades a fetched record in place by running a fixed list of steps, each guarded by one test
 * key. The presence of that key says the layout already knows the group, so a second run over the
 * same record changes nothing. Titles are nested one level down and go through their own helper,
 * which needs the "Titles" object that the first step creates. Values written here are plain
 * defaults, and malformed values are passed on for the load to judge.
 */
#include "account/save_migrations.h"

#include "core/game_state.h"
#include "engine/json_number.h"

#include <QJsonArray>

namespace account {

namespace {

// The test key decides for the whole group, and the inner check then spares members that exist
// already. A record without "WheelToken" but with "EasterToken" at 3 keeps the 3 and gets 0 for
// the others; a record that has "WheelToken" is left alone even if "EasterToken" is missing.
void fillIfMissing(QJsonObject& record, const char* testKey,
                   std::initializer_list<const char*> keys, const QJsonValue& value) {
    if (record.contains(QLatin1String(testKey))) return;
    for (const char* key : keys)
        if (!record.contains(QLatin1String(key))) record.insert(QString::fromLatin1(key), value);
}

// A title added to the record's titles object when the object lacks its test title. A
// "Titles" that is no object is left for the load, which treats it as malformed.
void addTitlesIfMissing(QJsonObject& record, const char* testTitle,
                        std::initializer_list<const char*> titles) {
    const QJsonValue value = record.value(QStringLiteral("Titles"));
    if (!value.isObject()) return;
    QJsonObject object = value.toObject();
    if (object.contains(QLatin1String(testTitle))) return;
    for (const char* title : titles)
        object.insert(QString::fromLatin1(title), 0);
    // toObject() gave a copy, so the extended object has to be put back or the new titles would be
    // lost.
    record.insert(QStringLiteral("Titles"), object);
}

QJsonObject startTitles() {
    QJsonObject titles;
    for (const auto& [name, earned] : core::GameState::startTitles())
        titles.insert(name, earned);
    return titles;
}

} // namespace

// The order matters in places: "Titles" must exist before the addTitlesIfMissing() steps, which do
// nothing without an object to extend.
void migrateRecord(QJsonObject& record) {
    if (!record.contains(QLatin1String("Titles")))
        record.insert(QStringLiteral("Titles"), startTitles());
    fillIfMissing(record, "WheelToken",
                  {"WheelToken", "EasterToken", "ChristmasToken", "HalloweenToken", "PrideToken",
                   "BirthdayToken", "ChineseNYToken"},
                  0);
    fillIfMissing(record, "Dragon",
                  {"Dragon", "Goblin", "Krampus", "JackLantern", "Unicorn", "RaidLeader", "Bunny"},
                  0);
    fillIfMissing(record, "BossKC", {"BossKC"}, 0);
    addTitlesIfMissing(record, "Contributor", {"Contributor"});
    fillIfMissing(record, "TrophyNotif",
                  {"TrophyNotif", "TitleNotif", "PetNotif", "ToolNotif", "ShardNotif", "CrucNotif"},
                  1);
    if (!record.contains(QLatin1String("FavPets")))
        record.insert(QStringLiteral("FavPets"),
                      QJsonArray{QString(), QString(), QString(), QString(), QString()});
    fillIfMissing(record, "UpgradingGear",
                  {"UpgradingGear", "SellingGear", "Gathering", "GainingCharms", "Alchemy",
                   "NewPet", "DuplicatePet", "PetActivation", "RandomEventRewards", "GainTitle",
                   "GainTrophy", "BossDamage", "BossReport", "QuestShards", "QuestHints",
                   "WheelTokens"},
                  1);
    fillIfMissing(record, "EventBG", {"EventBG", "EventParts"}, 1);
    addTitlesIfMissing(record, "DogLoverCorgi", {"DogLoverCorgi", "DogLoverWolf"});
    if (!record.contains(QLatin1String("SteedFeedFix"))) {
        // Feed was once counted ten times finer. A malformed count is left for the load.
        if (const std::optional<qint64> feed =
                engine::jsonWhole(record.value(QStringLiteral("SteedFeed"))))
            record.insert(QStringLiteral("SteedFeed"), *feed / 10);
        // The marker makes the division happen once. A feed of 1234 becomes 123, the remainder
        // being dropped, and the next run finds the marker and leaves 123 alone. It is set even
        // when the count could not be read.
        record.insert(QStringLiteral("SteedFeedFix"), 1);
    }
    fillIfMissing(record, "NormalUnlocked",
                  {"NormalUnlocked", "EasterUnlocked", "ChristmasUnlocked", "PrideUnlocked",
                   "HalloweenUnlocked", "ChineseNYUnlocked", "BirthdayUnlocked"},
                  0);
    fillIfMissing(record, "Warbler", {"Warbler", "Chronos"}, 0);
    if (!record.contains(QLatin1String("TownName")))
        record.insert(QStringLiteral("TownName"), QString());
    fillIfMissing(record, "SoulCharms", {"SoulCharms", "MSoulCharms"}, 0);
    // Vessel first: the second line writes the test key itself.
    fillIfMissing(record, "ManaCharms", {"Vessel"}, 10);
    fillIfMissing(record, "ManaCharms", {"ManaCharms", "MManaCharms"}, 0);
    fillIfMissing(record, "Stranger", {"Stranger"}, 0);
    fillIfMissing(record, "Trading", {"Trading"}, 1);
}

} // namespace account
