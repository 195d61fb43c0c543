/*
 * Plays the random rolls of the game manager against a scripted generator. Each expect names the
 * low bound, the high bound and the result of one draw, in the order the roll makes them, so a
 * test fixes the odds and the sequence as well as the outcome. Both bounds can be drawn. The
 * effects are then read from the manager's counters, the loot log, the notification and the
 * recording platform, and expectAllUsed closes a script by checking that no listed draw was left
 * over. Tables of cases build a new scene per row, so that counters and log start afresh.
 */
#include "challenges/monolith.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "economy/wheel.h"
#include "engine/timer.h"
#include "events/quests.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>
#include <iterator>

using testing_support::ScriptedRng;
using testing_support::TestScene;

namespace {

using S = core::GameState;
// The 27 pets the pet-count titles count, written out rather than taken from the roster.
qint64 S::*const kCountedPets[] = {&S::Timberwolf,
                                   &S::Treant,
                                   &S::Toad,
                                   &S::Scorpion,
                                   &S::FlamingCorgi,
                                   &S::ArcaneWisp,
                                   &S::Imp,
                                   &S::EnchantedBook,
                                   &S::Phoenix,
                                   &S::IceRavager,
                                   &S::BaneBeetle,
                                   &S::TheLast,
                                   &S::Beaver,
                                   &S::RockGolem,
                                   &S::Squirrel,
                                   &S::ManaSprite,
                                   &S::RockhopperPenguin,
                                   &S::Leprechaun,
                                   &S::Goblin,
                                   &S::Dragon,
                                   &S::Bunny,
                                   &S::Unicorn,
                                   &S::RaidLeader,
                                   &S::JackLantern,
                                   &S::Krampus,
                                   &S::Chronos,
                                   &S::Warbler};
static_assert(std::size(kCountedPets) == 27);

// Gives the first count pets of the table above, one of each. The count must not exceed 27, as the
// loop indexes the array without a check.
void own(core::GameManager& r, int count) {
    for (int i = 0; i < count; ++i)
        r.*kCountedPets[i] = 1;
}

// The references are bound to parts of the scene, so the scene has to stay the first member:
// members are initialised in the order they are declared.
struct RollsTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    ScriptedRng& rng = scene.rng();

    QString log() const { return root.lootLog().text(); }
    QString notification() const { return root.notification().Text->text(); }
};

} // namespace

TEST_F(RollsTest, PetRollFindsTheLocationsPetOnlyOnZero) {
    rng.expect(0, 2500, 1);
    root.RollPet();
    EXPECT_EQ(root.Timberwolf, 0);

    // A hit is followed by a second draw from 0 to 50, which decides whether the Beast King quest
    // starts. The 1 keeps the quest out of this test; a 0 would start it, as the quest's own test
    // shows.
    rng.expect(0, 2500, 0).expect(0, 50, 1);
    root.RollPet();
    EXPECT_EQ(root.Timberwolf, 1);
    EXPECT_EQ(notification(), "[center][color=cornflowerblue]\nTimberwolf[/color]\nPet Earned!");
    EXPECT_TRUE(log().endsWith("\nYou found a Rare [color=cornflowerblue]Timberwolf[/color]"));
    EXPECT_EQ(scene.platform().sounds, QStringList{"new_pet"});
    EXPECT_EQ(scene.platform().vibrations, QList<int>{500});
    rng.expectAllUsed();
}

// A pet that is already owned turns into gold: its price plus one gold for each gold charm. With 3
// charms the Timberwolf brings 400 + 3 = 403, while the Beaver and the Stranger are priced by the
// power and bring 12345 + 3 = 12348.
TEST_F(RollsTest, DuplicatePetsSellForTheirGoldPlusGoldCharms) {
    struct Case {
        const char* location;
        qint64 S::*pet; // the pet of that place, already owned
        qint64 gold;    // before the charms; -1: the power
        const char* line;
    };
    const Case cases[] = {
        {"Hills", &S::Timberwolf, 400,
         "\nYou sold a [color=cornflowerblue]Timberwolf[/color] for "},
        {"Volcano", &S::FlamingCorgi, 102400,
         "\nYou sold a [color=cornflowerblue]Magma Corgi[/color] for "},
        {"Noxious Spire", &S::BaneBeetle, 419430400,
         "\nYou sold a [color=cornflowerblue]Bane Beetle[/color] for "},
        {"Ancient Rise", &S::TheLast, 16777216,
         "\nYou sold [color=cornflowerblue]The Last[/color] for "},
        {"Woodlands", &S::Beaver, -1, "\nYou sold a [color=cornflowerblue]Beaver[/color] for "},
        {"Maelstrom", &S::Stranger, -1, "\nYou sold a [color=cornflowerblue]Stranger[/color] for "},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        r.Location = c.location;
        r.Power = 12345;
        r.GoldCharms = 3;
        r.*c.pet = 1;
        s.rng().expect(0, 2500, 0).expect(0, 50, 1);
        r.RollPet();
        const qint64 gold = (c.gold < 0 ? 12345 : c.gold) + 3;
        EXPECT_EQ(r.Gold, gold) << c.location;
        EXPECT_TRUE(r.lootLog().text().endsWith(
            c.line + ("[color=yellow]" + QString::number(gold) + " gold[/color]")))
            << r.lootLog().text().toStdString();
        // The new_pet sound belongs to a first find, so a sale must stay silent.
        EXPECT_TRUE(s.platform().sounds.isEmpty());
        s.rng().expectAllUsed();
    }
}

// The notification and the log take their names separately: the Stranger has its article only in
// the notification. The Last carries its article in its name, so its log line drops the usual "a
// Rare".
TEST_F(RollsTest, NewPetNamesDifferInNotificationAndLog) {
    root.Location = "Maelstrom";
    rng.expect(0, 2500, 0).expect(0, 50, 1);
    root.RollPet();
    EXPECT_EQ(root.Stranger, 1);
    EXPECT_TRUE(notification().contains("\nThe Stranger[/color]"));
    EXPECT_TRUE(log().endsWith("\nYou found a Rare [color=cornflowerblue]Stranger[/color]"));

    root.Location = "Ancient Rise";
    rng.expect(0, 2500, 0).expect(0, 50, 1);
    root.RollPet();
    EXPECT_TRUE(log().endsWith("\nYou found [color=cornflowerblue]The Last[/color]"));
    rng.expectAllUsed();
}

TEST_F(RollsTest, MagmaCorgiWidensThePetRoll) {
    root.ActivePet = "Magma Corgi";
    root.Timberwolf = 1;
    // The Corgi's own draw comes first. At 20 or below it cuts the top of the pet roll by a tenth,
    // from 2500 to 2250, which makes the winning 0 more likely. At 21 the roll keeps its 2500.
    rng.expect(0, 99, 20).expect(0, 2250, 0).expect(0, 50, 1);
    root.RollPet();
    EXPECT_TRUE(log().contains("\nMagma Corgi looks for a friend\nYou sold a"));
    EXPECT_TRUE(log().endsWith("\nCorgi loves her new friend."));

    rng.expect(0, 99, 21).expect(0, 2500, 0).expect(0, 50, 1);
    root.RollPet();
    // The second roll hits as well but without the Corgi's help, so her closing line must still be
    // there just once.
    EXPECT_EQ(log().count("Corgi loves"), 1);
    rng.expectAllUsed();
}

TEST_F(RollsTest, BeastKingQuestStartsAndGathersShardsOnPetHits) {
    root.Timberwolf = 1;
    // The 0 in the second draw starts the quest. From then on a pet hit makes no such draw, which
    // is why the rolls below script only the one from 0 to 2500.
    rng.expect(0, 2500, 0).expect(0, 50, 0);
    root.RollPet();
    EXPECT_EQ(root.BeastialQuest, 1);

    // Starting from 3, each hit adds one shard, so the three rolls pass through 4, 5 and 6 and
    // cross the five at which the finish opens.
    root.BeastialShards = 3;
    for (qint64 shards : {4, 5, 6}) {
        rng.expect(0, 2500, 0);
        root.RollPet();
        EXPECT_EQ(root.BeastialShards, shards);
    }
    EXPECT_TRUE(log().contains("[color=green]You found 1 Beastial Shard\nYou now have 4 Beastial "
                               "Shards.[/color][/pulse]"));
    // The finish opens at five and again at six while the player has not chosen yet.
    EXPECT_EQ(root.BeastialMount, 1);
    EXPECT_EQ(root.BeastialQuest, 1);

    // With the quest at 2 a pet hit still happens but adds no shard, so the count stays at 6.
    root.BeastialQuest = 2;
    rng.expect(0, 2500, 0);
    root.RollPet();
    EXPECT_EQ(root.BeastialShards, 6);
    rng.expectAllUsed();
}

TEST_F(RollsTest, PetCountTitlesComeAtTheirThresholds) {
    struct Case {
        int owned;
        QStringList earned;
    };
    // Four pets give nothing and five give the first title, which pins that threshold exactly. The
    // rows for 15 and 27 only show that the later titles have been reached by then, and that one
    // check grants all that are due.
    const Case cases[] = {
        {4, {}},
        {5, {"The Collector"}},
        {15, {"The Collector", "The Zookeeper", "The Menagerie"}},
        {27, {"The Collector", "The Zookeeper", "The Menagerie", "The Beast Tamer"}},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        own(r, c.owned);
        r.PetTitle();
        // The Beast King is in the list although no row earns it: counting pets must not grant it,
        // even with all 27.
        for (const char* key : {"The Collector", "The Zookeeper", "The Menagerie",
                                "The Beast Tamer", "The Beast King"})
            EXPECT_EQ(r.Titles.value(key), c.earned.contains(key) ? 1 : 0) << key << c.owned;
        EXPECT_EQ(r.lootLog().text().count("\nGained "), c.earned.size());
    }
}

TEST_F(RollsTest, PetCountTitleTextsKeepTheirOwnSpelling) {
    own(root, 15);
    // Marking the two lower titles as held leaves The Menagerie as the only new one, so it has the
    // last log line and the notification to itself.
    root.Titles["The Collector"] = root.Titles["The Zookeeper"] = 1;
    root.PetTitle();
    EXPECT_TRUE(log().endsWith("\nGained [color=cornflowerblue]The Menagerie[/color]Title"));
    EXPECT_EQ(notification(),
              "[center][color=cornflowerblue]\nThe Menagerie[/color]\nTitle Earned!");

    // Pets that are not counted leave the count alone.
    TestScene other;
    // If these four counted, the total would be 4 + 4 = 8 and The Collector would be granted.
    other.root().Stranger = other.root().GigaSnail = other.root().Terrorpede = 1;
    other.root().Minotaur = 1;
    own(other.root(), 4);
    other.root().PetTitle();
    EXPECT_EQ(other.root().Titles.value("The Collector"), 0);
}

TEST_F(RollsTest, GearTitlesAreAllGrantedInOneCheck) {
    for (auto& slot : root.Slots)
        slot.second = 1024;
    // The Ring is held back on purpose: at 300 it blocks The Dormant but none of the four titles
    // checked next.
    root.Slots["Ring"] = 300;
    root.CheckGearTitle();
    for (const char* key : {"The Traveller", "The Grovekeeper", "The Navigator", "The Worm Rider"})
        EXPECT_EQ(root.Titles.value(key), 1) << key;
    EXPECT_EQ(root.Titles.value("The Dormant"), 0);
    EXPECT_TRUE(log().endsWith("\nGained [color=purple]The Worm Rider[/color] Title"));
    EXPECT_EQ(notification(), "[center][color=purple]\nThe Worm Rider[/color]\nTitle Earned!");

    // Raising the Ring alone adds The Dormant. The count of 5 is the four earlier lines plus this
    // one, so titles already held are not announced again.
    root.Slots["Ring"] = 16777216;
    root.CheckGearTitle();
    EXPECT_EQ(root.Titles.value("The Dormant"), 1);
    EXPECT_EQ(log().count("\nGained "), 5);

    // The filter silences the line only; the title itself must still be granted.
    root.lootLogFiltering().GainTitle = 0;
    for (auto& slot : root.Slots)
        slot.second = 16777216;
    root.CheckGearTitle();
    EXPECT_EQ(root.Titles.value("The Colossus"), 1); // granted without its line
    EXPECT_EQ(log().count("\nGained "), 5);
}

TEST_F(RollsTest, CharmIsFoundOnlyOnTheTopDraw) {
    struct Case {
        const char* pet;
        bool monolithHere;
        qint64 chance;
        qint64 toadDraw; // -1: no Toad
        qint64 top, draw;
        bool found;
    };
    // The top of the range is the chance passed in, unless something shortens it. A monolith at
    // the player's place caps it at 20, and a chance of 10 stays 10. A Toad draw of 10 or less
    // halves the chance instead, in whole numbers, so 41 gives 20 and 1000 gives 500 even beside
    // the monolith. With a Toad draw of 11 the top is still 1000, so a 500 finds nothing.
    const Case cases[] = {
        {"", false, 1000, -1, 1000, 1000, true},
        {"", false, 1000, -1, 1000, 0, false},
        {"", true, 1000, -1, 20, 20, true}, // the monolith's place
        {"", true, 1000, -1, 20, 19, false},
        {"", true, 10, -1, 10, 10, true}, // already better than its cap
        {"Toad", false, 1000, 10, 500, 500, true},
        {"Toad", false, 1000, 11, 1000, 500, false},
        {"Toad", true, 1000, 10, 500, 500, true}, // the Toad's half replaces the cap
        {"Toad", true, 41, 0, 20, 20, true},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        r.ActivePet = c.pet;
        if (c.monolithHere) r.monolith().CurrentLocation = "Hills";
        if (c.toadDraw >= 0) s.rng().expect(0, 99, c.toadDraw);
        s.rng().expect(0, c.top, c.draw);
        // Only a find makes this further draw, which picks the kind of charm. The 4 stands for the
        // Digger Charm, hence the check of OreCharms below.
        if (c.found) s.rng().expect(1, 5, 4);
        r.RollCharm(c.chance);
        SCOPED_TRACE(std::string(c.pet) + " top " + std::to_string(c.top));
        EXPECT_EQ(r.OreCharms, c.found ? 1 : 0);
        const QString text = r.lootLog().text();
        EXPECT_EQ(text.endsWith("\nYou find a [color=moccasin]Digger Charm[/color]"), c.found);
        // The Monolith's line depends on its place and on a find, not on the cap having been used:
        // it also appears where the chance was already 10 and where the Toad's half applied.
        EXPECT_EQ(text.contains("\nThe Monolith points the way"), c.found && c.monolithHere);
        const bool toadHelped = c.toadDraw >= 0 && c.toadDraw <= 10;
        EXPECT_EQ(text.contains("\nToad looks for a charm"), toadHelped);
        EXPECT_EQ(text.contains(", and he found one!\n"), toadHelped && c.found);
        s.rng().expectAllUsed();
    }
}

TEST_F(RollsTest, EachCharmDrawRaisesItsCounter) {
    qint64 core::GameState::*counters[] = {
        &core::GameState::GoldCharms, &core::GameState::HerbCharms, &core::GameState::WoodCharms,
        &core::GameState::OreCharms, &core::GameState::ManaCharms};
    const char* names[] = {"Merchant", "Forager", "Forester", "Digger", "Magus"};
    // Both arrays are in the order of the draw, so draw 1 raises GoldCharms and names the
    // Merchant. Their order must follow the roll's.
    for (qint64 draw = 1; draw <= 5; ++draw) {
        rng.expect(0, 1000, 1000).expect(1, 5, draw);
        root.RollCharm(1000);
        EXPECT_EQ(root.*counters[draw - 1], 1);
        EXPECT_TRUE(
            log().endsWith(QString("[color=moccasin]%1 Charm[/color]").arg(names[draw - 1])));
    }
    rng.expectAllUsed();
}

TEST_F(RollsTest, ChronosSpeedsUpTheGrinderOnItsChance) {
    rng.expect(0, 99, 11);
    root.RollChronos();
    EXPECT_EQ(root.ChronosActive, 0);

    // The chance includes its limit: 10 succeeds where 11 just failed.
    rng.expect(0, 99, 10);
    root.RollChronos();
    EXPECT_EQ(root.ChronosActive, 1);
    EXPECT_EQ(root.autoGrinder().Delay, 0.03);
    EXPECT_TRUE(root.autoGrinder().ChronosTimer->running());
    EXPECT_TRUE(log().endsWith("\nChronos speeds up time for 10s"));
    rng.expectAllUsed();
}

TEST_F(RollsTest, TokenRollRangesFollowTheBuildings) {
    struct Case {
        qint64 stockpiles, armories;
        const char* pet;
        qint64 first, beetleDraw; // beetleDraw -1: no Bane Beetle
        qint64 second;            // -1: no second draw
    };
    // The top of the draw is 228 less half the buildings: 160 + 160 gives 228 - 160 = 68. A Bane
    // Beetle draw of 20 or less adds a second roll on half that top, 114 or 34, while 21 leaves
    // the first roll to decide.
    const Case cases[] = {
        {0, 0, "", 228, -1, -1},
        {160, 160, "", 68, -1, -1},
        {3, 0, "", 227, -1, -1}, // (3 + 0) / 2 keeps the whole part
        {0, 0, "Bane Beetle", 228, 20, 114},
        {160, 160, "Bane Beetle", 68, 20, 34},
        {0, 0, "Bane Beetle", 228, 21, -1},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        r.Stockpiles = c.stockpiles;
        r.Armories = c.armories;
        r.ActivePet = c.pet;
        // Where a second roll follows, the first is made to miss with a 1, so the token can only
        // come from the second.
        s.rng().expect(0, c.first, c.second < 0 ? 0 : 1);
        if (c.beetleDraw >= 0) s.rng().expect(0, 99, c.beetleDraw);
        if (c.second >= 0) s.rng().expect(0, c.second, 0);
        r.RollToken();
        EXPECT_EQ(r.theWheel().WheelToken, 1) << c.stockpiles << " " << c.pet;
        EXPECT_TRUE(r.lootLog().text().endsWith("\n\nGained 1 Wheel Token"));
        EXPECT_EQ(r.lootLog().text().contains("\nBane Beetle looks for a Wheel Token"),
                  c.second >= 0);
        s.rng().expectAllUsed();
    }

    // A second draw that misses keeps the token away, whatever the first said.
    root.ActivePet = "Bane Beetle";
    rng.expect(0, 228, 0).expect(0, 99, 0).expect(0, 114, 1);
    root.RollToken();
    EXPECT_EQ(root.theWheel().WheelToken, 0);
    rng.expectAllUsed();
}

TEST_F(RollsTest, QuestShardRollOnlyAtTheHillsBelowTheMaximum) {
    events::Quests& q = root.quests();
    q.CommonShardsMax = 5;
    rng.expect(0, 4, 0);
    root.QuestShardRoll();
    EXPECT_EQ(q.CommonShards, 1);

    q.CommonShards = 5;
    root.QuestShardRoll(); // at the maximum: no draw
    root.Location = "Forest";
    // The shards go back to 0 so that the place alone, and not a full count, is what stops this
    // roll.
    q.CommonShards = 0;
    root.QuestShardRoll();
    EXPECT_EQ(q.CommonShards, 0);
    rng.expectAllUsed();
}
