// The save record, the ascension record and the new-player record, key by key.
#include "account/save_record.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "load_scene.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// Every key of the save record as the record's tables list them, written out here on their
// own so that a key lost or renamed in the code shows.
const QStringList kSaveKeys = {
    // identity, time and counters
    "Username", "TimeSince", "DeificCount", "BossKC", "SteedFeedFix", "CESHDT",
    // resources, gear, regions
    "Gold", "Wood", "Herbs", "Ore", "Mana", "Helmet", "Chest", "Legs", "Gloves", "Boots", "Cape",
    "Ring", "Necklace", "Sword", "Shield", "Hills", "Forest", "Lake", "Desert", "Volcano", "Void",
    // town
    "Armories", "Mills", "Stockpiles", "ArmoryCost", "MillCost", "StockpileCost", "TownName",
    // charms
    "GoldCharms", "WoodCharms", "OreCharms", "HerbCharms", "MGoldCharms", "MWoodCharms",
    "MOreCharms", "MHerbCharms", "ManaCharms", "MManaCharms",
    // tools and keys
    "Axe", "Pickaxe", "Shovel", "Wand", "Vessel", "TowerKeys", "CitadelKeys", "SanctumKeys",
    "FrigidKeys", "NoxiousKeys", "AncientKeys",
    // pets
    "ActivePet", "Timberwolf", "Treant", "Toad", "Scorpion", "FlamingCorgi", "ArcaneWisp",
    "Squirrel", "Beaver", "RockGolem", "Imp", "EnchantedBook", "Phoenix", "IceRavager",
    "BaneBeetle", "TheLast", "RockhopperPenguin", "ManaSprite", "Leprechaun", "Dragon", "Goblin",
    "Krampus", "JackLantern", "Unicorn", "RaidLeader", "Bunny", "Warbler", "Chronos", "Stranger",
    "FavPets", "Titles",
    // steeds
    "SteedFeed", "ActiveMount", "OmenQuest", "OmenShards", "OmenMount", "OmenLevel", "OmenTargetXP",
    "OmenCurrentXP", "OmenMultiplier", "CelestialQuest", "CelestialShards", "CelestialMount",
    "CelestialLevel", "CelestialTargetXP", "CelestialCurrentXP", "CelestialMultiplier",
    "RadiantQuest", "RadiantShards", "RadiantMount", "RadiantLevel", "RadiantTargetXP",
    "RadiantCurrentXP", "RadiantMultiplier", "BeastialQuest", "BeastialShards", "BeastialMount",
    "BeastialLevel", "BeastialTargetXP", "BeastialCurrentXP", "BeastialMultiplier",
    // bosses
    "Spawning", "CurrentBoss", "BossHealth", "BossMaxHealth", "Granted", "LootRolls", "GearTier",
    "NumberOfIcons", "MaxBar", "StartBar", "CurrentBar", "SnorgTrophy", "SpindlerTrophy",
    "LeviathanTrophy", "DuneWormTrophy", "MagcrashTrophy", "FacelessTrophy", "NecrotisTrophy",
    "TyrantKingTrophy", "ArmageddumTrophy", "IceQueenTrophy", "ToxiconTrophy", "TheFirstTrophy",
    // crucible and wheel
    "WhichDemand", "DemandMax", "DemandCurrent", "DemandPower", "WheelToken", "NormalUnlocked",
    "EasterUnlocked", "ChristmasUnlocked", "HalloweenUnlocked", "PrideUnlocked", "BirthdayUnlocked",
    "ChineseNYUnlocked",
    // settings
    "GearParticles", "BonesParticles", "GearVib", "PetVib", "RitualVib", "RandomEventVib",
    "BossVib", "BonesVib", "Aspect", "TrophyNotif", "TitleNotif", "PetNotif", "ToolNotif",
    "ShardNotif", "CrucNotif", "EventParts", "EventBG", "GearSound", "PetSound", "RandomEventSound",
    // loot-log filters
    "UpgradingGear", "SellingGear", "Gathering", "GainingCharms", "Alchemy", "NewPet",
    "DuplicatePet", "PetActivation", "RandomEventRewards", "GainTitle", "GainTrophy", "BossDamage",
    "BossReport", "QuestShards", "QuestHints", "WheelTokens", "Trading"};

// Keys a new account's first record lacks; the load gives them their defaults.
const QStringList kAbsentForNewPlayer = {"BossKC",
                                         "SteedFeedFix",
                                         "CESHDT",
                                         "TownName",
                                         "ManaCharms",
                                         "MManaCharms",
                                         "Vessel",
                                         "Dragon",
                                         "Goblin",
                                         "Krampus",
                                         "JackLantern",
                                         "Unicorn",
                                         "RaidLeader",
                                         "Bunny",
                                         "Warbler",
                                         "Chronos",
                                         "Stranger",
                                         "FavPets",
                                         "NormalUnlocked",
                                         "EasterUnlocked",
                                         "ChristmasUnlocked",
                                         "HalloweenUnlocked",
                                         "PrideUnlocked",
                                         "BirthdayUnlocked",
                                         "ChineseNYUnlocked",
                                         "TrophyNotif",
                                         "TitleNotif",
                                         "PetNotif",
                                         "ToolNotif",
                                         "ShardNotif",
                                         "CrucNotif",
                                         "EventParts",
                                         "EventBG",
                                         "UpgradingGear",
                                         "SellingGear",
                                         "Gathering",
                                         "GainingCharms",
                                         "Alchemy",
                                         "NewPet",
                                         "DuplicatePet",
                                         "PetActivation",
                                         "RandomEventRewards",
                                         "GainTitle",
                                         "GainTrophy",
                                         "BossDamage",
                                         "BossReport",
                                         "QuestShards",
                                         "QuestHints",
                                         "WheelTokens",
                                         "Trading"};

// Keys that the new-player record holds but the save record does not. They are therefore outside
// the 188, and the first save after a load drops them.
const QStringList kSeasonalTokens = {"ChristmasToken", "EasterToken",   "PrideToken",
                                     "ChineseNYToken", "BirthdayToken", "HalloweenToken"};

// Gives the keys as a set, so that two records compare without regard to order. The list is kept
// in a variable because begin and end must come from the same container; two calls to keys() would
// give iterators into two different lists.
QSet<QString> keysOf(const QJsonObject& o) {
    const QStringList keys = o.keys();
    return {keys.begin(), keys.end()};
}
// Turns a written-out list into a set for comparing and subtracting. Repeated entries collapse
// silently, which is why the first test also compares the list's size with the set's.
QSet<QString> setOf(const QStringList& l) {
    return {l.begin(), l.end()};
}

TEST(SaveRecord, DefaultStateGivesExactlyTheSaveKeys) {
    // The first count catches a key added to or lost from the list, the second a repeated one: 188
    // entries with one key twice would make a set of 187. The other tests' counts all start from
    // this number, so a new save key means changing them too.
    ASSERT_EQ(kSaveKeys.size(), 188);
    ASSERT_EQ(setOf(kSaveKeys).size(), 188) << "the list above holds a key twice";
    TestScene s;
    const qint64 now = s.clock().unixTime();
    const QJsonObject record = account::saveRecord(s.root(), now);
    EXPECT_EQ(keysOf(record), setOf(kSaveKeys));
    EXPECT_EQ(record["SteedFeedFix"], QJsonValue(1));
    // Read with toInteger because it returns 64 bits; toInt falls back to its default for a time
    // beyond the int range.
    EXPECT_EQ(record["TimeSince"].toInteger(), now);
    // A state that was never loaded holds 54 titles. Loading adds DogLoverCorgi and DogLoverWolf,
    // which makes the 56 that the upload tests find on the server.
    EXPECT_EQ(record["Titles"].toObject().size(), 54);
    // All five favourite slots are written even when no pet has been chosen, so a reader can rely
    // on the array's length.
    EXPECT_EQ(record["FavPets"].toArray().size(), 5);
    EXPECT_EQ(record["BeastialMultiplier"].toDouble(), 10);
}

TEST(SaveRecord, AscensionRecordLeavesOutCESHDTAndClearsTheTownName) {
    TestScene s;
    s.root().TownName = "Oakrest";
    s.root().Gold = 77;
    const QJsonObject record = account::ascensionRecord(s.root(), 1234);
    QSet<QString> expected = setOf(kSaveKeys);
    // Only this key goes, so 188 becomes 187. TownName stays in the count because it is written as
    // an empty string, not left out.
    expected.remove("CESHDT");
    EXPECT_EQ(keysOf(record), expected);
    EXPECT_EQ(record.size(), 187);
    EXPECT_EQ(record["TownName"], QJsonValue(""));
    EXPECT_EQ(record["Gold"], QJsonValue(77));
    // The time is the argument as given, not a reading of the scene's clock.
    EXPECT_EQ(record["TimeSince"], QJsonValue(1234));
    EXPECT_EQ(s.root().TownName, "Oakrest") << "building the record changes no state";
}

TEST(SaveRecord, NewPlayerRecordHasItsOwnStartValues) {
    const QJsonObject record = account::newPlayerRecord();
    // The key count follows from the lists: 188 save keys, less the 50 that a new account lacks,
    // plus the 6 seasonal tokens, gives 144. A key added to the save record must either get a
    // start value in newPlayerRecord or be listed as absent.
    QSet<QString> expected = setOf(kSaveKeys) - setOf(kAbsentForNewPlayer);
    expected += setOf(kSeasonalTokens);
    EXPECT_EQ(keysOf(record), expected);
    EXPECT_EQ(record.size(), 144);

    // A selection of start values, compared as numbers. Keys not named here are covered by the key
    // set above but not by value.
    const std::pair<const char*, QJsonValue> values[] = {{"Username", ""},
                                                         {"TimeSince", 0},
                                                         {"ArmoryCost", 80},
                                                         {"MillCost", 80},
                                                         {"StockpileCost", 80},
                                                         {"OmenTargetXP", 2000000},
                                                         {"CelestialTargetXP", 2000000},
                                                         {"RadiantTargetXP", 2000000},
                                                         {"BeastialTargetXP", 2000000},
                                                         {"BeastialMultiplier", 10},
                                                         {"OmenMultiplier", 1},
                                                         {"Aspect", 1},
                                                         {"Hills", 1},
                                                         {"Forest", 0},
                                                         {"Helmet", 1},
                                                         {"Axe", 10},
                                                         {"WhichDemand", 1},
                                                         {"DemandMax", 5000},
                                                         {"DemandPower", 4},
                                                         {"GearSound", 1},
                                                         {"BossVib", 1},
                                                         {"WheelToken", 0},
                                                         {"EasterToken", 0}};
    for (const auto& [key, value] : values)
        EXPECT_EQ(record[key].toDouble(), value.toDouble()) << key;
    // The two titles that loading adds are not part of the start record, so the count is still 54.
    EXPECT_EQ(record["Titles"].toObject().size(), 54);
    EXPECT_TRUE(record["Titles"].toObject().contains("Contributor"));
}

TEST(SaveRecord, LegacySnapshotHoldsTheOlderLocalLayout) {
    TestScene s;
    s.root().Gold = 12;
    const QJsonObject snapshot = account::legacySaveSnapshot(s.root(), 777);
    QSet<QString> expected = setOf(kSaveKeys) - setOf(kAbsentForNewPlayer);
    // Eleven more keys are missing from the older layout, and the seasonal tokens are not added
    // either: 188 less 50 less 11 gives 127.
    expected -= setOf({"WheelToken", "Titles", "GearParticles", "BonesParticles", "Aspect",
                       "GearVib", "PetVib", "RitualVib", "RandomEventVib", "BossVib", "BonesVib"});
    EXPECT_EQ(keysOf(snapshot), expected);
    EXPECT_EQ(snapshot.size(), 127);
    // The snapshot takes the scene's current values, unlike newPlayerRecord, which takes no scene
    // and gives fixed ones.
    EXPECT_EQ(snapshot["Gold"], QJsonValue(12));
    EXPECT_EQ(snapshot["TimeSince"], QJsonValue(777));
}

TEST(SaveRecord, EveryFieldComesBackThroughARecord) {
    // Values off every start value, so a key wired to the wrong field shows.
    TestScene from;
    // The state goes from one scene into a record, from there into a second scene, and out into a
    // second record that must equal the first. The values are spread over the root, steeds,
    // bosses, pets and settings, because a record gathers its keys from all of these objects.
    core::GameManager& a = from.root();
    a.Username = "Brim";
    // Needs more than 32 bits, so a conversion to int on the way out or in would show.
    a.Gold = 123456789012LL;
    a.Slots["Sword"] = 16777216;
    // A fraction among the tools: a load that read whole numbers would bring back 6.
    a.Tools["Vessel"] = 6.5;
    a.Forest = 1;
    a.TownName = "Oakrest";
    a.Dragon = 1;
    a.ActivePet = "Imp";
    a.Titles.insert("The Deific", 1);
    // Both titles are set by hand because loading adds them. Without them the second record's
    // Titles would hold entries the first one lacks, and the comparison would fail.
    a.Titles.insert("DogLoverCorgi", 1);
    a.Titles.insert("DogLoverWolf", 0);
    a.steeds().CelestialLevel = 3;
    a.steeds().OmenMultiplier = 1.25;
    a.bosses().IceQueenTrophy = 1;
    a.bosses().MaxBar = 1767225600.5;
    // The empty strings mark free slots between used ones. They have to come back in place, since
    // dropping them would move "Toad" from the third slot to the second.
    a.pets().FavPets = QStringList{"Imp", "", "Toad", "", ""};
    a.settings().Aspect = 2;
    a.settings().EventBG = 0;
    // The new-player record starts this at 1, so a load that fell back to that start value would
    // be noticed.
    a.GearSound = 0;
    const QJsonObject record = account::saveRecord(a, 99);

    TestScene to;
    core::GameManager& b = to.root();
    // A record made by saveRecord must load with an empty result.
    EXPECT_TRUE(account::loadRecord(b, record).isEmpty());
    // The same time, 99, is passed again; a different one would make TimeSince differ for a reason
    // that has nothing to do with loading.
    const QJsonObject again = account::saveRecord(b, 99);
    for (const QString& key : record.keys())
        EXPECT_EQ(again[key], record[key]) << key.toStdString();
    // The fields are checked directly as well. If saveRecord wrote a constant for some key, the
    // two records would still agree, and only the field in the second scene would show it.
    EXPECT_EQ(b.Gold, 123456789012LL);
    EXPECT_EQ(b.Slots.value("Sword"), 16777216);
    EXPECT_EQ(b.Tools.value("Vessel"), 6.5);
    EXPECT_EQ(b.steeds().CelestialLevel, 3);
    EXPECT_EQ(b.pets().FavPets, a.pets().FavPets);
    EXPECT_EQ(b.settings().Aspect, 2);
    EXPECT_EQ(b.GearSound, 0);
}

TEST(SaveRecord, FractionalValuesComeBackExactlyThroughTheJsonText) {
    TestScene from;
    core::GameManager& a = from.root();
    // Two cuts of five percent take 80 to 76 and then to 72.2, a value that binary floating point
    // can't hold exactly.
    a.ArmoryCost = 72.2; // 80 after a boosted event's cut
    a.MillCost = 90.725; // 95.5 after one
    // About 902.5 billion, computed instead of written out, so that it carries whatever rounding
    // the two products leave.
    a.StockpileCost = 1e12 * 0.95 * 0.95;
    a.Tools["Axe"] = 4.5;
    a.steeds().OmenMultiplier = 1.1;
    a.steeds().RadiantMultiplier = 1.3;
    // The eighth of a second is exact in binary but needs 13 significant digits in the text, so a
    // writer with fewer digits would lose it. StartBar's tenth is not exact in binary and tests
    // the other case.
    a.bosses().MaxBar = 1767225600.125;
    a.bosses().StartBar = 1767225000.1;
    // Every loaded state holds these two.
    a.Titles.insert("DogLoverCorgi", 0);
    a.Titles.insert("DogLoverWolf", 0);
    const QJsonObject record = account::saveRecord(a, 99);
    // The compact form puts no space after the colon, which the search on the next line depends
    // on. The search also shows that the price is written as a JSON number, not as a quoted
    // string.
    const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(text.contains("\"ArmoryCost\":72.2")) << text.toStdString();

    TestScene to;
    core::GameManager& b = to.root();
    // Loads what was parsed from the text, not the record in memory. Otherwise the numbers would
    // never pass through their decimal form and the test would prove nothing about it.
    EXPECT_TRUE(account::loadRecord(b, QJsonDocument::fromJson(text).object()).isEmpty());
    // Exactly, not nearly: a price shown from its whole part must not slip below it.
    EXPECT_EQ(b.ArmoryCost, 72.2);
    // EXPECT_EQ on doubles means plain equality; EXPECT_DOUBLE_EQ would let through a difference
    // of a few units in the last place. Such a difference matters where only the whole part is
    // shown: 80 coming back a hair lower would read as 79.
    EXPECT_EQ(b.MillCost, 90.725);
    EXPECT_EQ(b.StockpileCost, a.StockpileCost);
    EXPECT_EQ(b.Tools.value("Axe"), 4.5);
    EXPECT_EQ(b.steeds().OmenMultiplier, 1.1);
    EXPECT_EQ(b.bosses().MaxBar, 1767225600.125);
    EXPECT_EQ(b.bosses().StartBar, 1767225000.1);
    const QJsonObject again = account::saveRecord(b, 99);
    for (const QString& key : record.keys())
        EXPECT_EQ(again[key], record[key]) << key.toStdString();
}

TEST(SaveRecord, KeysNoTableNamesAreDroppedByTheNextSave) {
    TestScene s;
    QJsonObject record = account::saveRecord(s.root(), 5);
    // Two keys that are not in the save list stand in for leftovers of another layout.
    record["OldLayoutKey"] = 3;
    record["SoulCharms"] = 2;
    // Unknown keys don't show up in loadRecord's result. They disappear because the next record is
    // built from the fields, not from the record that was loaded.
    EXPECT_TRUE(account::loadRecord(s.root(), record).isEmpty());
    const QJsonObject next = account::saveRecord(s.root(), 6);
    EXPECT_FALSE(next.contains("OldLayoutKey"));
    EXPECT_FALSE(next.contains("SoulCharms"));
}

} // namespace
