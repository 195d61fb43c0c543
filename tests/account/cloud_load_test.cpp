// The cloud load: migrations, checked keys, load-time repairs, offline progress, the
// welcome-back panel, the first-time help and the Deific check.
#include "account/save_record.h"
#include "account/welcome_back.h"
#include "challenges/bosses.h"
#include "core/loot_log.h"
#include "core/title_strings.h"
#include "economy/wheel.h"
#include "engine/check_box.h"
#include "engine/label.h"
#include "load_scene.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "shell/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

using testing_support::LoadScene;

namespace {

constexpr qint64 kNow = LoadScene::kNow;

QJsonObject newAccountRecord() {
    QJsonObject record = account::newPlayerRecord();
    record["Username"] = "Ann";
    return record;
}

// A record saved `secondsAgo` before the scene starts.
QJsonObject savedAgo(qint64 secondsAgo) {
    QJsonObject record = newAccountRecord();
    // A negative age puts the save in the future: -120 stores kNow + 120, as in the
    // ClockTwoMinutesBehind row.
    record["TimeSince"] = kNow - secondsAgo;
    return record;
}

QString logText(LoadScene& s) {
    return s.root().lootLog().text();
}

TEST(CloudLoad, NewAccountRecordLoadsWholeOpensTheHelpAndSavesAllKeys) {
    LoadScene::Options options;
    // The help window has to exist before start-up and begin hidden; only then does finding it
    // visible afterwards prove that the load opened it.
    options.beforeStartUp = [](core::GameManager& root) {
        (new engine::Control(QStringLiteral("HelpWindow"), root.canvas()))->hide();
    };
    LoadScene s(newAccountRecord(), options);
    core::GameManager& root = s.root();

    EXPECT_EQ(root.Loading, 1);
    EXPECT_EQ(root.Username, "Ann");
    EXPECT_EQ(root.TimeSince, kNow) << "a new record's time is the load's";
    EXPECT_FALSE(s.find<engine::Control>("Canvas/WelcomeBack").visible());
    EXPECT_TRUE(s.find<engine::Control>("Canvas/HelpWindow").visible());
    EXPECT_EQ(root.ArmoryCost, 80);
    EXPECT_EQ(root.steeds().OmenTargetXP, 2000000);
    EXPECT_EQ(root.Titles.size(), 56) << "the two dog-lover titles are added";
    EXPECT_EQ(root.pets().FavPets, QStringList(5, QString()));
    EXPECT_EQ(root.Location, "Hills");
    EXPECT_EQ(root.Progress, 0);
    EXPECT_EQ(root.ActiveTitle, "[color=white]The Traveller[/color]");

    // Everything the load needs came from the record or its migrations.
    EXPECT_TRUE(account::loadRecord(root, s.saves.FetchedData).isEmpty());
    // The load's own save is under way with all 188 keys.
    EXPECT_EQ(root.CurrentlySaving, 1);
    // Builds the record again from the loaded state, so the key count and the three absent
    // seasonal tokens can be checked without waiting for the save to finish.
    const QJsonObject saved = account::saveRecord(root, kNow);
    EXPECT_EQ(saved.size(), 188);
    for (const char* token : {"EasterToken", "ChristmasToken", "HalloweenToken"})
        EXPECT_FALSE(saved.contains(token)) << token;
}

// Minutes away and what they grant, with the clock set.
struct AwayCase {
    const char* name;
    qint64 secondsAgo;
    bool panel;
    const char* hoursGone;
    // The rows fit one roll for each full 12 minutes: 59 / 12 gives 4, 60 / 12 gives 5 and 999 /
    // 12 gives 83.
    int lootRolls;
    // The rows fit one draw for each full hour, 999 / 60 giving 16. This counts the draws, not the
    // tokens won.
    int tokenDraws;
    // The rows fit one step for each full five minutes: 11 / 5 gives 2, 59 / 5 gives 11 and 999 /
    // 5 gives 199.
    qint64 townFactor; // 0: no town yields
};

class OfflineTable : public ::testing::TestWithParam<AwayCase> {};

// The scene records each random draw with its bounds. The test tells what a draw was for by its lo
// and hi, and works out the expected amounts from the recorded values, so it does not depend on
// what the generator gave.
TEST_P(OfflineTable, GrantsWhatTheTimeAwayEarns) {
    const AwayCase& c = GetParam();
    LoadScene s(savedAgo(c.secondsAgo));
    core::GameManager& root = s.root();
    const auto& panel = s.find<account::WelcomeBack>("Canvas/WelcomeBack");
    EXPECT_EQ(panel.visible(), c.panel);
    // The text is compared even in the rows where the panel stays hidden.
    EXPECT_EQ(panel.HoursGone->text(), c.hoursGone);

    // Every loot roll starts with its gathering draw of Power / 2 .. Power (Power is 10).
    EXPECT_EQ(s.rng.count(5, 10), c.lootRolls);
    // The load ends with the draw of the next ascension's offers, whose pool shuffles also
    // draw from 0 to 4: the token draws are the ones before it.
    std::vector<testing_support::RecordingRng::Draw> offline;
    // A draw from 0 to 16 marks the start of the ascension offers. Without stopping there, the
    // shuffles' own 0 to 4 draws would be counted as token draws.
    for (const auto& d : s.rng.draws) {
        if (d.lo == 0 && d.hi == 16) break;
        offline.push_back(d);
    }
    int tokenDraws = 0;
    // The comparisons bind tighter than +=, so a matching draw adds 1 and the others add 0.
    for (const auto& d : offline)
        tokenDraws += d.lo == 0 && d.hi == 4;
    EXPECT_EQ(tokenDraws, c.tokenDraws);
    const QString log = logText(s);
    // Below the first five-minute step there must be no town draw, no token line and no wood, and
    // the amounts checked further down do not apply.
    if (c.townFactor == 0) {
        EXPECT_EQ(s.rng.count(10, 25), 0);
        EXPECT_FALSE(log.contains("Wheel Tokens"));
        EXPECT_EQ(root.Wood, 0);
        return;
    }
    qint64 tokens = 0;
    // A token draw wins only when its value is 0, so the expected total is the number of zeros
    // among the recorded draws.
    for (const auto& d : offline)
        tokens += d.lo == 0 && d.hi == 4 && d.value == 0;
    EXPECT_EQ(root.theWheel().WheelToken, tokens);
    // The line is expected even for a total of zero: the 11-minute row makes no token draw and
    // still logs "Gained 0 Wheel Tokens".
    EXPECT_TRUE(log.contains(QString("\nGained %1 Wheel Tokens").arg(tokens))) << log.toStdString();

    // The four town draws come last: wood, herbs, ore, mana, each times gear sum 10.
    std::vector<qint64> amounts;
    // A wood draw of 17 becomes 170 here. In the 59-minute row, with a factor of 11, the player
    // must then hold 1870 wood and the log must name the same number.
    for (const auto& d : s.rng.draws)
        if (d.lo == 10 && d.hi == 25) amounts.push_back(d.value * 10);
    // An assertion rather than an expectation, because the loop below indexes four amounts and
    // would read past the end of a shorter vector.
    ASSERT_EQ(amounts.size(), 4u);
    // Resources and log lines must stay in the order of the draws, since one index pairs all
    // three.
    const qint64 resources[] = {root.Wood, root.Herbs, root.Ore, root.Mana};
    const char* lines[] = {"\nYour town chopped [color=brown]%1 Wood [/color]",
                           "\nYour town foraged [color=green]%1 Herbs [/color]",
                           "\nYour town mined [color=lightgray]%1 Ore [/color]",
                           "\nYour town divined [color=pink]%1 Mana [/color]"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(resources[i], amounts[i] * c.townFactor) << i;
        EXPECT_TRUE(log.contains(QString(lines[i]).arg(amounts[i] * c.townFactor))) << i;
    }
}

// The neighbouring rows sit on either side of a step: 59 and 60 minutes for the hour, 999 and 1000
// for the text turning to "MANY". A week earns the same as 1000 minutes, which shows that the
// gains stop growing there. A save time two minutes ahead of the clock earns nothing and opens no
// panel.
INSTANTIATE_TEST_SUITE_P(
    CloudLoad, OfflineTable,
    ::testing::Values(AwayCase{"HalfAMinute", 30, false, "<1", 0, 0, 0},
                      AwayCase{"ElevenMinutes", 11 * 60, true, "<1", 0, 0, 2},
                      AwayCase{"FiftyNineMinutes", 59 * 60, true, "<1", 4, 0, 11},
                      AwayCase{"AnHour", 60 * 60, true, "1", 5, 1, 12},
                      AwayCase{"NineHundredNinetyNineMinutes", 999 * 60, true, "16", 83, 16, 199},
                      AwayCase{"AThousandMinutes", 1000 * 60, true, "MANY", 83, 16, 200},
                      AwayCase{"AWeek", 7 * 24 * 3600, true, "MANY", 83, 16, 200},
                      AwayCase{"ClockTwoMinutesBehind", -120, false, "<1", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloudLoad, OfflineRollsAreQuietAndLeaveTheLoadedSwitches) {
    QJsonObject record = savedAgo(1000 * 60);
    for (const char* region : {"Forest", "Lake", "Desert", "Volcano", "Void"})
        record[region] = 1; // rolls of 1..43: many upgrades
    // The two switches get opposite values, so a load that silenced the rolls and then put the
    // same value back into both would fail one of the checks below.
    record["GearSound"] = 1;
    record["PetSound"] = 0;
    LoadScene s(record);
    // The same 83 rolls as in the 1000-minute row, each now drawn from the range that the opened
    // regions give.
    EXPECT_EQ(s.rng.count(1, 43), 83);
    // Gear sound is on in the record and gear is upgraded, so without the muting these lists would
    // not stay empty.
    EXPECT_TRUE(s.platform.sounds.isEmpty()) << s.platform.sounds.join(", ").toStdString();
    EXPECT_TRUE(s.platform.vibrations.isEmpty());
    EXPECT_EQ(s.root().GearSound, 1);
    EXPECT_EQ(s.root().PetSound, 0);
    EXPECT_FALSE(s.find<engine::CheckBox>("Canvas/Settings/AudioContainer/PetSound").checked());
    EXPECT_TRUE(
        s.find<engine::CheckBox>("Canvas/Settings/AudioContainer/GearUpgradeSound").checked());
    EXPECT_EQ(s.root().settings().GearVib, 1);
    qint64 sum = 0;
    for (const auto& slot : s.root().Slots)
        sum += slot.second;
    // A new account's gear sums to 10, so a larger sum means that upgrades took place and the
    // silence checked above was not just a lack of events.
    EXPECT_GT(sum, 10) << "the rolls upgraded gear";
}

TEST(CloudLoad, OfflineTownYieldsUseThePlainGearSum) {
    // Five minutes away is a town factor of 1, which leaves wood equal to one draw times the gear
    // sum.
    QJsonObject record = savedAgo(5 * 60);
    record["DeificCount"] = 2;
    for (const QString& slot : core::GameState::SlotNames)
        record[slot] = 100;
    LoadScene s(record);
    qint64 wood = 0;
    // Wood is the first of the four town draws, so the search stops at the first match. A draw of
    // 17 must give 17000 wood; with the Deific bonus in the power it would be 20400.
    for (const auto& d : s.rng.draws)
        if (d.lo == 10 && d.hi == 25) {
            wood = d.value * 1000;
            break;
        }
    EXPECT_EQ(s.root().Wood, wood) << "a power of 1000, not 1200";
}

TEST(CloudLoad, LoadTimeRepairs) {
    QJsonObject record = newAccountRecord();
    // 67108864 is the first value that is no longer accepted. It and the larger one for Chest go
    // back to 1, while 16777216 for Legs is below the limit and stays.
    record["Helmet"] = 67108864;
    record["Chest"] = 999999999;
    record["Legs"] = 16777216;
    // The highest value kept is 2, so 3 is lowered to it.
    record["Spawning"] = 3;
    record["CurrentBoss"] = 1;
    record["CurrentBar"] = 12345;
    record["SteedFeed"] = 57; // no "SteedFeedFix" yet
    // Both quests stand at their finish, 2 for Radiant and 3 for Omen, which must give the player
    // the two steeds.
    record["RadiantQuest"] = 2;
    record["OmenQuest"] = 3;
    record["RadiantLevel"] = 3;
    record["CelestialLevel"] = 10;
    record["BeastialLevel"] = 4;
    record["OmenMultiplier"] = 1.75;
    record["WheelToken"] = 3; // holds the token count but no seasonal tokens
    record.remove("EasterToken");
    record["TownName"] = "Oakrest";
    LoadScene s(record);
    core::GameManager& root = s.root();

    EXPECT_EQ(root.Slots.value("Helmet"), 1);
    EXPECT_EQ(root.Slots.value("Chest"), 1);
    EXPECT_EQ(root.Slots.value("Legs"), 16777216);
    EXPECT_EQ(root.bosses().Spawning, 2);
    EXPECT_EQ(root.bosses().CurrentBar, 0);
    // A tenth of the stored 57, with the fraction dropped.
    EXPECT_EQ(root.SteedFeed, 5);
    EXPECT_EQ(root.RadiantMount, 1);
    EXPECT_EQ(root.OmenMount, 1);
    // These three follow from the levels: Radiant at 3 gives 1.3, Celestial at 10 gives 2 and
    // Beastial at 4 gives 14. Omen's multiplier comes through as stored.
    EXPECT_DOUBLE_EQ(root.steeds().RadiantMultiplier, 1.3);
    EXPECT_DOUBLE_EQ(root.steeds().CelestialMultiplier, 2);
    EXPECT_DOUBLE_EQ(root.steeds().BeastialMultiplier, 14);
    EXPECT_DOUBLE_EQ(root.steeds().OmenMultiplier, 1.75);
    EXPECT_EQ(root.theWheel().WheelToken, 3);
    // The load applies its migrations to the fetched record itself, so they can be seen there.
    // With a wheel token count present the removed seasonal token is not put back, while the feed
    // marker is added.
    EXPECT_FALSE(s.saves.FetchedData.contains("EasterToken"));
    EXPECT_EQ(s.saves.FetchedData["SteedFeedFix"], QJsonValue(1));
    EXPECT_EQ(root.TownName, "Oakrest");
}

TEST(CloudLoad, QuestChainsLeftOnAnUnansweredFinishRecover) {
    struct Case {
        const char* quest;
        const char* mount;
        qint64 storedQuest, storedMount, loadedQuest, loadedMount;
    };
    // Celestial is repaired in the quest number, because its steed came first. Radiant and Omen
    // are repaired the other way round: a quest at its finish without the steed gains the steed
    // and keeps its number. The remaining rows are states that the load must leave alone.
    const Case cases[] = {
        // The Celestial finish grants its steed on opening: a game closed on it is finished.
        {"CelestialQuest", "CelestialMount", 2, 1, 3, 1},
        // Without the steed the finish is still owed; the next timed event offers it.
        {"CelestialQuest", "CelestialMount", 2, 0, 2, 0},
        {"CelestialQuest", "CelestialMount", 1, 0, 1, 0},
        {"CelestialQuest", "CelestialMount", 3, 1, 3, 1},
        {"RadiantQuest", "RadiantMount", 2, 0, 2, 1},
        {"RadiantQuest", "RadiantMount", 1, 0, 1, 0},
        {"OmenQuest", "OmenMount", 3, 0, 3, 1},
        {"OmenQuest", "OmenMount", 2, 1, 2, 1},
    };
    for (const Case& c : cases) {
        QJsonObject record = newAccountRecord();
        record[c.quest] = c.storedQuest;
        record[c.mount] = c.storedMount;
        LoadScene s(record);
        // Reading the result through a new save checks what would be stored next, and lets the
        // table use the record's key names for both input and output.
        const QJsonObject saved = account::saveRecord(s.root(), kNow);
        EXPECT_EQ(saved[c.quest].toInteger(), c.loadedQuest) << c.quest << c.storedQuest;
        EXPECT_EQ(saved[c.mount].toInteger(), c.loadedMount) << c.mount << c.storedMount;
    }
}

TEST(CloudLoad, AscensionRecordLoadsWithAnEmptyTownName) {
    QJsonObject record;
    {
        // The inner scope destroys the first scene before the second one is built; only the record
        // outlives it.
        LoadScene before(newAccountRecord());
        before.root().TownName = "Oakrest";
        // Ten seconds before the load is too short an absence for the welcome-back panel, which is
        // checked to stay closed.
        record = account::ascensionRecord(before.root(), kNow - 10);
    }
    LoadScene s(record);
    // The name set before the ascension must be gone, and the load must accept the empty one.
    EXPECT_EQ(s.root().TownName, "");
    EXPECT_FALSE(s.find<engine::Control>("Canvas/WelcomeBack").visible());
    EXPECT_FALSE(s.saves.FetchedData.contains("CESHDT"));
}

struct DeificCase {
    const char* name;
    qint64 chronos, warbler;
    bool activeIsDeific;
    qint64 titleAfter;
    bool slips;
};

class DeificCheck : public ::testing::TestWithParam<DeificCase> {};

TEST_P(DeificCheck, TakesTheTitleWithoutBothPets) {
    const DeificCase& c = GetParam();
    QString deific;
    for (const core::TitleString& t : core::titleStrings())
        if (t.key == "The Deific") deific = t.text();
    // Stops here if the title table has no entry under this key, since the checks of the active
    // title would then compare against nothing useful.
    ASSERT_FALSE(deific.isEmpty());
    const QString other = "[color=white]The Traveller[/color]";
    QJsonObject record = newAccountRecord();
    record["Chronos"] = c.chronos;
    record["Warbler"] = c.warbler;
    // toObject returns a copy, so the changed titles have to be assigned back to the record.
    QJsonObject titles = record["Titles"].toObject();
    titles["The Deific"] = 1;
    record["Titles"] = titles;
    LoadScene::Options options;
    options.activeTitle =
        c.activeIsDeific ? deific : QStringLiteral("[color=red]The Prophecised[/color]");
    LoadScene s(record, options);

    EXPECT_EQ(s.root().Titles.value("The Deific"), c.titleAfter);
    EXPECT_EQ(logText(s).contains("\nYou have slipped from godhood\n[color=lightsteelblue]The "
                                  "Deific[/color] must be re-earned"),
              c.slips);
    // The active title falls back to The Traveller only if the lost title was the one being worn.
    // WarblerOnly loses The Deific too, but wears The Prophecised and keeps it.
    if (c.slips && c.activeIsDeific)
        EXPECT_EQ(s.root().ActiveTitle, other);
    else
        EXPECT_EQ(s.root().ActiveTitle, options.activeTitle);
}

INSTANTIATE_TEST_SUITE_P(CloudLoad, DeificCheck,
                         ::testing::Values(DeificCase{"ChronosOnly", 1, 0, true, 0, true},
                                           DeificCase{"WarblerOnly", 0, 1, false, 0, true},
                                           DeificCase{"BothPets", 1, 1, true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sane values whatever a record holds.
void expectSane(core::GameManager& root) {
    EXPECT_EQ(root.Loading, 1);
    // The upper bound is the value at which the load resets a slot to 1, so neither a reset slot
    // nor a kept one can reach it.
    for (const auto& slot : root.Slots)
        EXPECT_TRUE(slot.second >= 1 && slot.second < 67108864) << slot.first.toStdString();
    for (const auto& tool : root.Tools)
        EXPECT_TRUE(tool.second >= 4 && tool.second <= 10) << tool.first.toStdString();
    for (qint64 v : {root.Gold, root.Wood, root.Herbs, root.Ore, root.Mana, root.SteedFeed,
                     root.theWheel().WheelToken, root.DeificCount, root.TimeSince})
        EXPECT_GE(v, 0);
    for (qint64 flag : {root.Hills, root.Void, root.Dragon, root.GearSound, root.settings().GearVib,
                        root.bosses().SnorgTrophy})
        EXPECT_TRUE(flag == 0 || flag == 1);
    EXPECT_TRUE(root.settings().Aspect >= 0 && root.settings().Aspect <= 2);
    EXPECT_TRUE(root.steeds().OmenLevel >= 0 && root.steeds().OmenLevel <= 10);
    EXPECT_GE(root.steeds().OmenTargetXP, 1);
    EXPECT_TRUE(root.bosses().Spawning >= 0 && root.bosses().Spawning <= 2);
    EXPECT_EQ(root.pets().FavPets.size(), 5);
    for (const auto& title : root.Titles)
        EXPECT_TRUE(title.second == 0 || title.second == 1);
    // Whatever was missing or malformed on the way in, the next save must again hold the full set
    // of keys. Only their number matters, so the time passed is arbitrary.
    EXPECT_EQ(account::saveRecord(root, 1).size(), 188);
}

TEST(CloudLoad, MalformedRecordsLoadWithSaneValues) {
    // The temporary scene lives until the end of this statement, long enough for saveRecord to
    // read its root.
    const QJsonObject good = account::saveRecord(LoadScene(newAccountRecord()).root(), kNow - 90);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Wrong types, null, non-finite numbers, and numbers that are negative, fractional or beyond
    // qint64. The last one, 2.5e15, is whole and below 2^53, so it is read exactly and tests the
    // upper bounds rather than the conversion.
    const QJsonValue bad[] = {QJsonValue("12"),      QJsonValue(true),    QJsonValue(),
                              QJsonValue(nan),       QJsonValue(inf),     QJsonValue(-inf),
                              QJsonValue(-5),        QJsonValue(1e300),   QJsonValue(0.5),
                              QJsonObject{{"a", 1}}, QJsonArray{1, 2, 3}, QJsonValue(2.5e15)};

    // Every key removed, and every key given every malformed value, one at a time.
    for (const QString& key : good.keys()) {
        QJsonObject without = good;
        without.remove(key);
        LoadScene s(without);
        // Names the key in failures reported from expectSane, which does not know which record it
        // was given.
        SCOPED_TRACE("without " + key.toStdString());
        expectSane(s.root());
    }
    int variant = 0;
    for (const QString& key : good.keys()) {
        // The index moves on by one with each key and wraps after the twelve values, so the first
        // and the thirteenth key both get the string "12".
        const QJsonValue& value = bad[variant++ % std::size(bad)];
        QJsonObject broken = good;
        broken[key] = value;
        LoadScene s(broken);
        // A JSON document holds only an array or an object at its top, so the single value is
        // wrapped in an array to be printed.
        SCOPED_TRACE(key.toStdString() + " = " +
                     QJsonDocument(QJsonArray{value}).toJson().toStdString());
        expectSane(s.root());
    }
    // All at once, and the record with nothing in it.
    QJsonObject allBroken;
    // Starts from 0 over the same key order, so each key gets the same value as in the loop above,
    // now all in one record.
    for (int i = 0; const QString& key : good.keys())
        allBroken[key] = bad[i++ % std::size(bad)];
    expectSane(LoadScene(allBroken).root());
    expectSane(LoadScene(QJsonObject{}).root());

    // Nested values of the two structured keys.
    QJsonObject nested = good;
    // A string, an object and a number above 1 in place of flags; each title must still load as 0
    // or 1.
    nested["Titles"] =
        QJsonObject{{"The Deific", "1"}, {"Contributor", QJsonObject{}}, {"The Traveller", 7}};
    // Entries that are not strings become empty names without moving the others: "Imp" stays at
    // index 2, and the short list is filled up to five.
    nested["FavPets"] = QJsonArray{1, QJsonArray{}, "Imp"};
    LoadScene s(nested);
    expectSane(s.root());
    EXPECT_EQ(s.root().pets().FavPets, QStringList({"", "", "Imp", "", ""}));
}

TEST(CloudLoad, HugeCountsAreKeptAtTheLargestExactNumber) {
    QJsonObject record = newAccountRecord();
    // 1e20 is beyond qint64, whose maximum is about 9.2e18. The load stops at 2^53, up to which a
    // double holds each whole number exactly, and a huge negative count becomes 0.
    record["Gold"] = 1e20;
    record["Wood"] = -1e20;
    LoadScene s(record);
    EXPECT_EQ(s.root().Gold, qint64(1) << 53);
    EXPECT_EQ(s.root().Wood, 0);
}

} // namespace
