/*
 * Scripts the random draws of a loot roll and checks what the roll does to slots, gold, resources,
 * log, sounds and particles. A test queues draws on the scene's rng as a range and a result, calls
 * RollLoot, then reads the game manager. The queue has to follow the order of the roll: amount,
 * slot, rarity, gift or give, the chance of a pet that acts on sales, then the side rolls. Calling
 * expectAllUsed at the end catches a scripted draw that the roll left out. Tables build a new
 * scene for a row, because slots, log and dungeon tier outlive a roll. Two tests check the title
 * list and the frenzy timer without rolling.
 */
#include "challenges/bones.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/particle_emitter.h"
#include "core/title_strings.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "loot_draws.h"
#include "pets/steeds.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::expectQuietSideRolls;
using testing_support::readyForLoot;
using testing_support::ScriptedRng;
using testing_support::TestScene;

namespace {

// GoogleTest makes a new fixture for each TEST_F, so a test starts from its own scene. Rolls
// within one test do build on each other: a slot raised by the first roll turns the same item into
// a sale on the second.
struct LootTest : ::testing::Test {
    TestScene scene;
    // Both references point into scene, so scene has to stay declared above them: members are
    // initialised in the order of declaration.
    core::GameManager& root = scene.root();
    ScriptedRng& rng = scene.rng();

    // The tests count on the state left here: a Power of 40, which gives the amount its range of
    // 20 to 40, and slots that hold 1, so that even a Common item worth 4 is an upgrade.
    LootTest() { readyForLoot(root); }

    // Returned by value, so a copy taken before a roll can be compared with the log after it.
    QString log() const { return root.lootLog().text(); }
    // The gathering amount, drawn first on every roll.
    void amount(qint64 value) { rng.expect(root.Power / 2, root.Power, value); }
    // The slot is drawn before the rarity. Slot 0 is the Helmet, 1 the Chest and 8 the Sword. The
    // bounds lo and hi must equal the min and max given to RollLoot, since a place floor raises
    // the result and leaves the drawn range as it is.
    void gear(qint64 slot, qint64 lo, qint64 hi, qint64 rarity) {
        rng.expect(0, 9, slot).expect(lo, hi, rarity);
    }
    // The pet yield's share, the pet roll, the charm roll and the tool pick, none of them
    // finding anything.
    void sideRolls(double share = 0.5) { expectQuietSideRolls(rng, root, share); }
    // The item's markup as the log writes it. The default slot matches a slot draw of 0.
    QString item(const QString& colour, const QString& tier, const QString& slot = "Helmet") {
        return "[color=" + colour + "]" + root.GearIcon.value(slot) + tier + " " + slot +
               "[/color]";
    }
};

} // namespace

// The draw is raised to the floor of the place before its tier is looked up, unless the roll is
// boss loot. At the Desert a 5 becomes 21 and gives an Uncommon worth 16, while the same 5 with
// isBoss set stays a Common worth 4.
TEST_F(LootTest, RarityRollFindsItsRowAfterThePlaceFloor) {
    struct Case {
        const char* location;
        qint64 min, max, bossLoot, isBoss;
        qint64 draw;
        const char* tier;
        const char* colour;
        qint64 value;
    };
    // Neighbouring draws pin the edges of the tiers: 20 and 21, 35 and 36, 41 and 42, 42 and 43.
    // The colour is compared with its case: Royal is written DarkCyan when the Citadel names it
    // and darkcyan when boss loot level 2 does, so the two spellings can't be merged.
    const Case cases[] = {
        {"Hills", 1, 1, 0, 0, 1, "Common", "gray", 4},
        {"Forest", 1, 35, 0, 0, 20, "Common", "gray", 4},
        {"Forest", 1, 35, 0, 0, 21, "Uncommon", "green", 16},
        {"Lake", 1, 39, 0, 0, 35, "Uncommon", "green", 16},
        {"Lake", 1, 39, 0, 0, 36, "Rare", "cyan", 64},
        {"Desert", 1, 41, 0, 0, 5, "Uncommon", "green", 16}, // raised to the Desert's 21
        {"Desert", 5, 5, 0, 1, 5, "Common", "gray", 4},      // boss loot keeps its roll
        {"Desert", 1, 41, 0, 0, 39, "Rare", "cyan", 64},
        {"Volcano", 1, 42, 0, 0, 1, "Rare", "cyan", 64},
        {"Void", 1, 43, 0, 0, 1, "Epic", "purple", 256},
        {"Void", 1, 43, 0, 0, 41, "Epic", "purple", 256},
        {"Void", 1, 43, 0, 0, 42, "Legendary", "orange", 1024},
        {"Void", 1, 43, 0, 0, 43, "Mythical", "red", 4096},
        {"Tower", 1, 44, 0, 0, 1, "Legendary", "orange", 1024},
        {"Tower", 1, 44, 0, 0, 44, "Shrouded", "LightCoral", 16384},
        {"Citadel", 1, 44, 0, 0, 44, "Royal", "DarkCyan", 65536},
        {"Frigid Throne", 1, 44, 0, 0, 1, "Mythical", "red", 4096},
        {"Ancient Rise", 1, 44, 0, 0, 44, "Immaculate", "plum", 16777216},
        // A boss's loot level names row 1 wherever the player stands.
        {"Hills", 44, 44, 2, 1, 44, "Royal", "darkcyan", 65536},
        {"Tower", 44, 44, 7, 1, 44, "Deific", "lightsteelblue", 67108864},
    };
    // A shared scene would spoil the rows: a Helmet raised to 1024 by one row would make the next
    // Common a sale, and a dungeon's tier would still be remembered at the following place.
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        r.Power = 40;
        readyForLoot(r);
        r.Location = c.location;
        s.rng().expect(20, 40, 30).expect(0, 9, 0).expect(c.min, c.max, c.draw);
        // An upgrade draws 0 to 99 for a gift and a sale draws 0 to 499 for giving the item away.
        // Zero is the hit in both, so the tests use 1 or 5 for a miss.
        s.rng().expect(0, 99, 1); // no gift
        expectQuietSideRolls(s.rng(), r);
        r.RollLoot(c.min, c.max, c.bossLoot, c.isBoss);
        SCOPED_TRACE(std::string(c.location) + " draw " + std::to_string(c.draw));
        EXPECT_EQ(r.Slots.value("Helmet"), c.value);
        // The slot takes the item's value and does not add it to the old one, and the power in the
        // line is that full value: a slot going from 1 to 4 reads +4.
        EXPECT_TRUE(r.lootLog().text().endsWith(
            "\nUpgraded to [color=" + QString(c.colour) + "]" + r.GearIcon.value("Helmet") +
            c.tier + " Helmet[/color] (+" + QString::number(c.value) + " power)"))
            << r.lootLog().text().toStdString();
        s.rng().expectAllUsed();
    }
}

// Entering the dungeon's tier does not need a 44. The first roll draws a 1, which the Tower raises
// to a Legendary, and still leaves Shrouded and 16384 behind.
TEST_F(LootTest, RowOneKeepsTheLastTierThatSetIt) {
    root.Location = "Tower";
    // The comma operator runs its operands from left to right, so the draws are queued in the
    // order they are written.
    amount(20), gear(0, 1, 44, 1), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 44, 0, 0);
    EXPECT_EQ(root.DungeonLevel, "Shrouded");
    EXPECT_EQ(root.DungeonPower, 16384);

    // Back at the Hills a 44 still finds the Tower's tier.
    root.Location = "Hills";
    // Slot 1 is the Chest, still at 1, so the remembered 16384 shows up as an upgrade there. The
    // Helmet was already raised by the first roll.
    amount(20), gear(1, 44, 44, 44), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(44, 44, 0, 0);
    EXPECT_EQ(root.Slots.value("Chest"), 16384);
    rng.expectAllUsed();
}

// A rarity of 0 skips the item and with it the gift or give draw, so the pet's share follows
// straight after the rarity.
TEST_F(LootTest, ATownRollOfZeroGivesNoGearButTheRestStillRuns) {
    root.ActivePet = "Squirrel";
    root.lootLog().setText("first");
    for (int i = 0; i < 160; ++i)
        root.lootLog().appendText("\nline " + QString::number(i));
    amount(20), gear(3, 0, 1, 0);
    // The draw of 15 is the highest that still fires at this k; a 16 fails in the Beaver's test
    // below.
    rng.expectReal(0.4, 0.7, 0.5).expect(0, 99, 15); // the Squirrel's chance, k = 1.5
    // The side rolls are written out because the pet's chance falls between the share and the pet
    // roll, a place that sideRolls has no room for.
    rng.expect(0, 2500, 1).expect(0, root.CharmChance, 0).expect(0, 3, 0);
    root.RollLoot(0, 1, 0, 0);

    for (const auto& slot : root.Slots)
        EXPECT_EQ(slot.second, 1) << slot.first.toStdString();
    EXPECT_FALSE(root.gearParticles().emitting());
    EXPECT_EQ(root.Herbs, 4); // 0.5 x 40 x 0.2 at the Hills
    // The cut keeps the first line and the last 100, the Squirrel's among them.
    const QStringList lines = log().split('\n');
    // An assertion that stops the test, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines.first(), "first");
    EXPECT_EQ(lines.last(), "Squirrel foraged [color=green]4 herbs[/color]");
    EXPECT_EQ(lines[1], "line 61");
    rng.expectAllUsed();
}

// A gold charm adds 10 and a mega charm adds 100, with a tenth of the item's value, cut to a whole
// number, on top. For a Legendary with two and one of them this is 1024 + 20 + 100 + 102 = 1246.
// Windfall multiplies the whole sum, charms included: 1246 x 4 = 4984.
TEST_F(LootTest, SalesPayTheirGoldWithCharmsAndWindfall) {
    struct Case {
        qint64 slot, draw;
        qint64 goldCharms, megaGold, windfall;
        const char* colour;
        const char* tier;
        qint64 gold;
    };
    const Case cases[] = {
        // A 43 on a slot holding 16384 sells the Mythical rather than refining it.
        {16384, 43, 0, 0, 1, "red", "Mythical", 4096},
        {1024, 42, 2, 1, 1, "orange", "Legendary", 1024 + 20 + 100 + 102},
        {1024, 42, 2, 1, 4, "orange", "Legendary", 4984},
        {4, 1, 0, 3, 1, "gray", "Common", 304}, // 4 + 300 + 0
    };
    // The rows with 1024 and 4 also show that an item equal to its slot is sold and not taken as
    // an upgrade.
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Slots["Helmet"] = c.slot;
        r.GoldCharms = c.goldCharms;
        r.MGoldCharms = c.megaGold;
        r.bonesGame().WindfallMultiplier = c.windfall;
        s.rng().expect(20, 40, 30).expect(0, 9, 0).expect(1, 43, c.draw);
        s.rng().expect(0, 499, 1); // no give
        expectQuietSideRolls(s.rng(), r);
        r.RollLoot(1, 43, 0, 0);
        EXPECT_EQ(r.Gold, c.gold) << c.tier;
        // A sale must leave the slot as it was.
        EXPECT_EQ(r.Slots.value("Helmet"), c.slot);
        EXPECT_TRUE(r.lootLog().text().endsWith(
            "\nSold [color=" + QString(c.colour) + "]" + r.GearIcon.value("Helmet") + c.tier +
            " Helmet[/color] for [color=yellow]" + QString::number(c.gold) + " gold[/color]"))
            << r.lootLog().text().toStdString();
        s.rng().expectAllUsed();
    }
}

// A plain wood, herb or ore charm pays 10 and a mana charm 2. A mega charm pays a hundredth of the
// item's value, or a five-hundredth for mana, cut to a whole number: 4096 / 100 = 40.
TEST_F(LootTest, CharmIncomeOnUpgradesAndSalesButNotRefinements) {
    root.Location = "Void";
    root.WoodCharms = 1, root.HerbCharms = 2, root.OreCharms = 3, root.ManaCharms = 4;
    root.MWoodCharms = 1, root.MHerbCharms = 1, root.MOreCharms = 1, root.MManaCharms = 1;
    amount(20), gear(0, 1, 43, 43), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 43, 0, 0); // an upgrade to 4096: no gold
    EXPECT_EQ(root.Wood, 10 + 40);
    EXPECT_EQ(root.Herbs, 20 + 40);
    EXPECT_EQ(root.Ore, 30 + 40);
    EXPECT_EQ(root.Mana, 8 + 8); // 2 x 4, and 4096 / 500 = 8
    EXPECT_EQ(root.Gold, 0);

    // A Deific slot refined by a Deific item rises by one and pays nothing.
    root.Slots["Sword"] = 67108864;
    // A refinement is neither an upgrade nor a sale, so no gift or give draw stands between the
    // rarity and the side rolls. The Wood still at 50 shows that the charms paid nothing this
    // time.
    amount(20), gear(8, 44, 44, 44), sideRolls();
    root.RollLoot(44, 44, 7, 1);
    EXPECT_EQ(root.Slots.value("Sword"), 67108865);
    EXPECT_EQ(root.Wood, 50);
    EXPECT_FALSE(log().contains("Deific"));
    rng.expectAllUsed();
}

// Sound and vibration have separate switches, one on the game manager and one in the settings.
TEST_F(LootTest, UpgradeSoundAndVibrationFollowTheirSwitches) {
    root.Location = "Forest";
    amount(20), gear(0, 1, 35, 21), rng.expect(0, 99, 5), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(scene.platform().sounds, QStringList{"upgrade_gear"});
    EXPECT_EQ(scene.platform().vibrations, QList<int>{100});

    root.GearSound = 0;
    root.settings().GearVib = 0;
    // The second roll goes to the Chest because it has to be an upgrade again. On the Helmet, now
    // at 16, the same item would be sold and the unchanged counts would prove nothing about the
    // switches.
    amount(20), gear(1, 1, 35, 21), rng.expect(0, 99, 5), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(scene.platform().sounds.size(), 1);
    EXPECT_EQ(scene.platform().vibrations.size(), 1);
    rng.expectAllUsed();
}

// A partner is one string of name and title. Opening brackets in the name are written as [lb], so
// markup in a name shows as plain text, while a title found in the game's own list keeps its
// colour.
TEST_F(LootTest, TradePartnersGiftAndTakeGearWithTheirTextMadeSafe) {
    root.Location = "Forest";
    root.higherPlayers() = {"[b]Ann[/b], [color=white]The Traveller[/color]"};
    // The name itself holds a comma, so the title has to be split off at the last separator: the
    // log must show both parts of the name and nothing of the title.
    root.lowerPlayers() = {"Bob, Jr, [color=red][img]x.png[/img]Fake[/color]", "Cy"};

    // A gift draw of 0 hits. With one partner in the list there is no draw to pick among them.
    amount(20), gear(0, 1, 35, 21), rng.expect(0, 99, 0), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_TRUE(log().endsWith("\nGifted " + item("green", "Uncommon") +
                               " by [lb]b]Ann[lb]/b]"
                               ", [color=white]The Traveller[/color]!"))
        << log().toStdString();

    // A sale given away still pays; a title that is not one of ours is left out.
    amount(20), gear(0, 1, 35, 21), rng.expect(0, 499, 0).expect(0, 1, 1), sideRolls();
    // Two candidates cost one more draw, 0 to 1, and a 1 lands on the first entry of the list
    // here.
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(root.Gold, 16);
    EXPECT_TRUE(log().endsWith("\nGave " + item("green", "Uncommon") + " to Bob, Jr!"))
        << log().toStdString();

    // With nobody to trade with the plain line is written.
    root.lowerPlayers().clear();
    // The give draw is still made and hits, but an empty list leads to no pick and the sale is
    // logged as usual.
    amount(20), gear(0, 1, 35, 21), rng.expect(0, 499, 0), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_TRUE(log().endsWith("for [color=yellow]16 gold[/color]"));
    rng.expectAllUsed();
}

// The whole string has to match, with its colour, image path and blanks. A known title in another
// colour, with a trailing blank or with a changed path is refused. The trade lines depend on this
// to decide which titles are shown with their markup.
TEST(TitleStrings, OnlyTheGamesOwnActiveTitlesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"[color=white]The Traveller[/color]", true},
        {"[color=darkcyan]The Tyrant[/color]", true}, // shown text, not the key
        {"[color=gold]The Dragon[img=25x25]assets/seasonal/chinese/dragon.png[/img][/color]", true},
        {"[color=yellow]The Test[/color]", true}, // the start value
        {"[color=darkcyan]The Tyrant King[/color]", false},
        {"[color=red]The Traveller[/color]", false},
        {"[color=white]The Traveller[/color] ", false},
        {"[color=gold]The Dragon[img=25x25]assets/../../x.png[/img][/color]", false},
        {"", false},
    };
    for (const auto& [text, ours] : cases)
        EXPECT_EQ(core::isGameTitleString(text), ours) << text;
    // Pins the length of the list, so adding or removing a title means changing this number too.
    EXPECT_EQ(core::titleStrings().size(), 56);
}

// The pairs sit on both sides of the last draw that fires: 30 for the Timberwolf, 10 for the
// Scorpion and 40 for the Treant. The chance is drawn after the give draw and before the side
// rolls.
TEST_F(LootTest, PetsAfterASaleOrRefinement) {
    struct Case {
        const char* pet;
        qint64 chanceDraw;
        const char* line; // empty: the pet stays quiet
    };
    const Case cases[] = {
        {"Timberwolf", 30, "\nTimberwolf granted an additional [color=yellow]4 gold[/color]"},
        {"Timberwolf", 31, ""},
        {"Scorpion", 10, "\nScorpion sends you into a FRENZY for 30s"},
        {"Scorpion", 11, ""},
        {"Treant", 40, "\nTreant doubles your Town power for 1 cycle"},
        {"Treant", 41, ""},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.ActivePet = c.pet;
        s.rng().expect(20, 40, 30).expect(0, 9, 0).expect(1, 1, 1).expect(0, 499, 1);
        s.rng().expect(0, 99, c.chanceDraw);
        expectQuietSideRolls(s.rng(), r);
        // A Helmet at 4 makes the Common a sale; on a slot of 1 it would be an upgrade and the
        // give draw would not fit.
        r.Slots["Helmet"] = 4;
        r.RollLoot(1, 1, 0, 0);
        const bool fired = *c.line != 0;
        SCOPED_TRACE(std::string(c.pet) + " " + std::to_string(c.chanceDraw));
        EXPECT_EQ(r.lootLog().text().endsWith(c.line), true);
        // The sale pays 4 and the Timberwolf the same again.
        if (QString(c.pet) == "Timberwolf") EXPECT_EQ(r.Gold, fired ? 8 : 4);
        if (QString(c.pet) == "Scorpion") {
            // The frenzy rests at 1 and is 2 while it runs, unlike the Treant's flag, which goes
            // from 0 to 1.
            EXPECT_EQ(r.ScorpionFrenzy, fired ? 2 : 1);
            EXPECT_EQ(r.ScorpionTimer().running(), fired);
        }
        if (QString(c.pet) == "Treant") EXPECT_EQ(r.TreantActive, fired ? 1 : 0);
        s.rng().expectAllUsed();
    }
}

// The two steps add up to 30.1 seconds and straddle the end, so the test does not hang on what
// happens at exactly 30.
TEST_F(LootTest, ScorpionFrenzyEndsAfterThirtySeconds) {
    root.ScorpionFrenzy = 2;
    root.ScorpionTimer().start();
    scene.rng().fallBackTo(7); // whatever the other timers draw meanwhile
    scene.loop().advanceSeconds(29.9);
    EXPECT_EQ(root.ScorpionFrenzy, 2);
    scene.loop().advanceSeconds(0.2);
    EXPECT_EQ(root.ScorpionFrenzy, 1);
    EXPECT_TRUE(log().contains("\nYour scorpion frenzy ends"));
}

TEST_F(LootTest, WarblerOffersTheSaleToTheCrucibleTwiceMore) {
    root.ActivePet = "Warbler";
    // Every slot Immaculate opens the crucible, whose first demand takes Common items.
    for (auto& slot : root.Slots)
        slot.second = 16777216;
    // The Common is sold, since the slots hold far more. The sale is offered once and the Warbler
    // offers it twice more, which makes the demand count 3.
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 499, 1), rng.expect(0, 99, 15);
    sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.crucible().DemandCurrent, 3);
    EXPECT_TRUE(log().contains("\nWarbler further appeases the Crucible"));

    // The first offer meets the demand; the next demand wants Uncommon, so the other two
    // count nothing.
    root.crucible().DemandMax = 500;
    // One short of the maximum: the sale's own offer brings 500 and moves on to demand 2 with a
    // count of 0. The Warbler's two Common offers then miss the new tier, so the count stays 0 and
    // the new demand is announced once.
    root.crucible().DemandCurrent = 499;
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 499, 1), rng.expect(0, 99, 15);
    sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.crucible().WhichDemand, 2);
    EXPECT_EQ(root.crucible().DemandCurrent, 0);
    EXPECT_EQ(log().count("\n[color=goldenrod]The Crucible demands a new tier[/color]"), 1);
    EXPECT_EQ(scene.platform().sounds.count("crucible_demand"), 1);
    rng.expectAllUsed();
}

// The colour follows the roll after the place floor: a 1 at the Desert counts as 21 and bursts
// green. A 44 takes the colour of the dungeon the player stands in. Since the items here are sold,
// a burst does not depend on an upgrade.
TEST_F(LootTest, ParticlesTakeTheColourOfTheRollsBand) {
    struct Case {
        const char* location;
        qint64 max, draw;
        QColor colour; // invalid: no burst
    };
    const Case cases[] = {
        {"Hills", 1, 1, QColor::fromRgbF(1, 1, 1)},
        {"Desert", 41, 1, QColor::fromRgbF(0, 1, 0)},
        {"Lake", 39, 36, QColor::fromRgbF(0, 1, 1)},
        {"Void", 43, 41, QColor::fromRgbF(0.75f, 0, 1)},
        {"Volcano", 42, 42, QColor::fromRgbF(1, 0.5f, 0)},
        {"Void", 43, 43, QColor::fromRgbF(1, 0, 0)},
        {"Citadel", 44, 44, QColor::fromRgbF(0, 0.4f, 0.3f)},
        {"Noxious Spire", 44, 44, QColor::fromRgbF(0.45f, 0.557f, 0.137f)},
        {"Hills", 1, 0, QColor()},   // a town roll of nothing
        {"Hills", 44, 44, QColor()}, // a 44 outside a dungeon
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Location = c.location;
        r.Slots["Helmet"] = 999999999; // every item is sold
        s.rng().expect(20, 40, 30).expect(0, 9, 0).expect(0, c.max, c.draw);
        // A roll of 0 gives no item, so there is no sale and no give draw to script.
        if (c.draw > 0) s.rng().expect(0, 499, 1);
        expectQuietSideRolls(s.rng(), r);
        // A tier remembered from an earlier dungeon: a 44 at the Hills still sells it.
        r.DungeonLevel = "Shrouded", r.DungeonColor = "LightCoral", r.DungeonPower = 16384;
        r.RollLoot(0, c.max, 0, 0);
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.draw));
        EXPECT_EQ(r.gearParticles().emitting(), c.colour.isValid());
        if (c.colour.isValid()) EXPECT_EQ(r.gearParticles().modulate(), c.colour);
        s.rng().expectAllUsed();
    }
}

// A roll during a burst neither starts another nor recolours it: the second roll is Common, whose
// burst would be white, yet the colour stays green.
TEST_F(LootTest, ParticlesWaitForTheLastBurstAndTheirSwitch) {
    root.Location = "Forest";
    amount(20), gear(0, 1, 35, 21), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(root.gearParticles().bursts(), 1);
    amount(20), gear(1, 1, 35, 1), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(root.gearParticles().bursts(), 1); // still emitting the first
    EXPECT_EQ(root.gearParticles().modulate(), QColor::fromRgbF(0, 1, 0));

    scene.rng().fallBackTo(3);
    // Without the wait, a burst still running could hold the count at 1 by itself and the switch
    // would go untested. The rolls from here on draw from the seeded fallback, so nothing is
    // scripted for them.
    scene.loop().advanceSeconds(1.1);
    root.settings().GearParticles = 0;
    root.RollLoot(1, 35, 0, 0);
    EXPECT_EQ(root.gearParticles().bursts(), 1);
}

// At a gathering ground the amount becomes the yield and no slot or rarity is drawn, so the side
// rolls follow the amount directly and the slots keep their 1.
TEST_F(LootTest, GatheringGroundsYieldTheirResource) {
    struct Case {
        const char* location;
        qint64 field; // 0 wood, 1 ore, 2 herbs, 3 mana, 4 blank runes
        const char* line;
    };
    const Case cases[] = {
        {"Woodlands", 0, "\nChopped [color=brown]150.0k Wood[/color]"},
        {"Quarry", 1, "\nMined [color=lightgray]150.0k Ore[/color]"},
        {"Meadows", 2, "\nForaged [color=green]150.0k Herbs[/color]"},
        {"Mana Fields", 3, "\nDivined [color=pink]150.0k Mana[/color]"},
        {"Maelstrom", 4, "\nCaptured [color=mediumpurple]150.0k Blank Runes[/color]"},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Location = c.location;
        r.Power = 200000;
        // At 2 the quest makes no draws of its own, which keeps them out of this script.
        r.RadiantQuest = 2;
        r.steeds().RadiantMultiplier = 1.5;
        r.MWoodCharms = 1;
        s.rng().expect(100000, 200000, 100001);
        expectQuietSideRolls(s.rng(), r);
        r.RollLoot(1, 1, 0, 0);
        // Indexed by the row's field. Blank runes are kept in Souls under the key Empty.
        const qint64 got[] = {r.Wood, r.Ore, r.Herbs, r.Mana, r.Souls.value("Empty")};
        // 100001 x 1.5, cut; the mega wood charm adds a hundredth of it to the wood.
        const qint64 yield = 150001, charm = yield / 100;
        // At the Woodlands this is 150001 + 1500 = 151501, while the log line shows the 150.0k
        // without the charm. At the other grounds the charm still pays its 1500 in wood.
        EXPECT_EQ(got[c.field], yield + (c.field == 0 ? charm : 0)) << c.location;
        if (c.field != 0) EXPECT_EQ(r.Wood, charm);
        EXPECT_TRUE(r.lootLog().text().endsWith(c.line)) << r.lootLog().text().toStdString();
        for (const auto& slot : r.Slots)
            EXPECT_EQ(slot.second, 1);
        s.rng().expectAllUsed();
    }
}

// Boss loot overrides the gathering: the Quarry draws a slot and a rarity and gives no ore. The
// amount is still drawn first, though nothing comes of it.
TEST_F(LootTest, ABossRewardAtAGroundIsGear) {
    root.Location = "Quarry";
    root.RadiantQuest = 2;
    amount(20), gear(0, 21, 21, 21), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(21, 21, 0, 1);
    EXPECT_EQ(root.Slots.value("Helmet"), 16);
    EXPECT_EQ(root.Ore, 0);
    rng.expectAllUsed();
}

// The yield is the share times Power times a factor of the place, for instance 0.4 at the Tower
// against 0.2 at the Hills for the Squirrel. The pets work at gathering grounds too.
TEST_F(LootTest, ResourcePetsGatherByPlace) {
    struct Case {
        const char* pet;
        const char* location;
        double factor;
        const char* line;
    };
    const Case cases[] = {
        {"Squirrel", "Tower", 0.4, "\nSquirrel foraged [color=green]%1 herbs[/color]"},
        {"Rock Golem", "Frigid Throne", 0.8, "\nGolem mined [color=lightgray]%1 ore[/color]"},
        {"Beaver", "Ancient Rise", 0.9, "\nBeaver chopped [color=brown]%1 Wood[/color]"},
        {"Mana Sprite", "Meadows", 1, "\nSprite divined [color=pink]%1 Mana[/color]"},
        {"Stranger", "Maelstrom", 0.2, "\nStranger captured [color=orchid]%1 Blank Runes[/color]"},
        {"Stranger", "Void", 0.2, "\nStranger captured [color=orchid]%1 Blank Runes[/color]"},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Location = c.location;
        r.ActivePet = c.pet;
        r.Power = 1000;
        r.RadiantQuest = 2;
        r.Slots["Helmet"] = 999999999;
        // The two gathering grounds in the table draw no gear, so their script goes from the
        // amount straight to the pet's share.
        const bool gear = QString(c.location) != "Meadows" && QString(c.location) != "Maelstrom";
        s.rng().expect(500, 1000, 500);
        if (gear) s.rng().expect(0, 9, 0).expect(1, 1, 1).expect(0, 499, 1);
        s.rng().expectReal(0.4, 0.7, 0.6).expect(0, 99, 15); // k = 1.5
        s.rng().expect(0, 2500, 1).expect(0, r.CharmChance, 0).expect(0, 3, 0);
        r.RollLoot(1, 1, 0, 0);
        // With a share of 0.6 and a Power of 1000 the Squirrel gets 240 at the Tower and the Mana
        // Sprite 600 at the Meadows.
        const qint64 y = qint64(0.6 * 1000 * c.factor);
        EXPECT_TRUE(r.lootLog().text().endsWith(QString(c.line).arg(y)))
            << c.pet << " " << r.lootLog().text().toStdString();
        s.rng().expectAllUsed();
    }
}

// The share is drawn before the chance, so it is used up even when the chance fails, here by one:
// 16 against the 15 that fires.
TEST_F(LootTest, ResourcePetWithoutItsChanceGathersNothing) {
    root.ActivePet = "Beaver";
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 99, 1);
    rng.expectReal(0.4, 0.7, 0.6).expect(0, 99, 16);
    rng.expect(0, 2500, 1).expect(0, root.CharmChance, 0).expect(0, 3, 0);
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.Wood, 0);
    rng.expectAllUsed();
}

TEST_F(LootTest, RadiantQuestWhileGatheringAndItsHintElsewhere) {
    root.Location = "Woodlands";
    // Drawn 0: the quest opens, and the same roll already looks for a shard.
    amount(20), rng.expect(0, 10000, 0).expect(0, 200, 1), sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.RadiantQuest, 1);

    // One short of the ten that end the quest, so the next find moves it to 2 and grants the
    // mount.
    root.RadiantShards = 9;
    amount(20), rng.expect(0, 200, 0), sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.RadiantShards, 10);
    EXPECT_EQ(root.RadiantQuest, 2);
    EXPECT_EQ(root.RadiantMount, 1);
    EXPECT_TRUE(log().contains("[color=yellow]You find a Radiant Shard.\nYou now have 10 Radiant "
                               "Shards.[/color][/pulse]"));

    root.RadiantQuest = 1;
    root.Location = "Hills";
    // Away from the gathering grounds the open quest draws for its hint, after the amount and
    // before the gear.
    amount(20), rng.expect(0, 25, 0), gear(0, 1, 1, 1), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_TRUE(log().contains("\n[pulse freq=1.0 color=#ffffff40 ease=-2.0][color=yellow]You must "
                               "gather for judgement.[/color][/pulse]"));
    rng.expectAllUsed();
}

// With the quest at 1 a roll in the Void ends with one more draw, 0 to 300, after the side rolls,
// and a 0 finds a shard. The thirteenth has its own text and moves the quest to 2.
TEST_F(LootTest, OmenShardsInTheVoidUpToTheThirteenth) {
    root.Location = "Void";
    root.OmenQuest = 1;
    root.Slots["Helmet"] = 999999999;
    root.OmenShards = 11;
    for (qint64 shard : {12, 13}) {
        amount(20), gear(0, 1, 43, 40), rng.expect(0, 499, 1), sideRolls();
        rng.expect(0, 300, 0);
        root.RollLoot(1, 43, 0, 0);
        EXPECT_EQ(root.OmenShards, shard);
    }
    EXPECT_TRUE(log().contains("YOU UNCOVERED AN OMEN SHARD.\nYOU HAVE 12 OMEN SHARDS NOW."));
    EXPECT_TRUE(
        log().endsWith("\n[color=red][shake rate=20.0 level=5 connected=1]THE THIRTEENTH "
                       "OMEN SHARD HAS BEEN FOUND.\nHE WILL COME FOR YOU.[/shake][/color]"));
    EXPECT_EQ(root.OmenQuest, 2);
    rng.expectAllUsed();
}

// The key is spent at the end of the roll. When the last one goes, the player is sent to
// LastLocation and the notice is the final line of the log.
TEST_F(LootTest, DungeonKeysAndTheWayBack) {
    struct Case {
        const char* pet;
        qint64 impDraw; // -1: no chance drawn
        qint64 keys, isBoss;
        qint64 keysAfter;
        bool home;
    };
    const Case cases[] = {
        {"", -1, 2, 0, 1, false},
        {"", -1, 1, 0, 0, true},    // the last key: back to the last open place
        {"", -1, 1, 1, 1, false},   // boss loot spends no key
        {"Imp", 5, 1, 0, 1, false}, // k = 0.5 saves the key
        {"Imp", 6, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        TestScene s;
        core::GameManager& r = s.root();
        readyForLoot(r);
        r.Location = "Tower";
        r.LastLocation = "Hills";
        r.TowerKeys = c.keys;
        r.Slots["Helmet"] = 999999999;
        s.rng().expect(20, 40, 30).expect(0, 9, 0).expect(1, 44, 1).expect(0, 499, 1);
        expectQuietSideRolls(s.rng(), r);
        // The Imp's chance comes after the side rolls, when the key is due. A 5 keeps the key and
        // a 6 loses it.
        if (c.impDraw >= 0) s.rng().expect(0, 99, c.impDraw);
        r.ActivePet = c.pet;
        r.RollLoot(1, 44, 0, c.isBoss);
        SCOPED_TRACE(std::string(c.pet) + " keys " + std::to_string(c.keys));
        EXPECT_EQ(r.TowerKeys, c.keysAfter);
        EXPECT_EQ(r.Location, c.home ? "Hills" : "Tower");
        EXPECT_EQ(r.lootLog().text().endsWith("\n[color=red]No Dungeon Keys remaining![/color]"),
                  c.home);
        EXPECT_EQ(r.lootLog().text().endsWith("\nImp saved your dungeon key"), c.impDraw == 5);
        s.rng().expectAllUsed();
    }
}

// The filters hide lines without touching what is granted. The first roll raises the Helmet to 4;
// the second sells the same item for 4 and the Timberwolf adds 4, giving 8 gold with the log
// unchanged.
TEST_F(LootTest, FilteredOffLinesStillGrant) {
    core::LootLogFiltering& f = root.lootLogFiltering();
    f.UpgradingGear = f.SellingGear = f.PetActivation = 0;
    root.ActivePet = "Timberwolf";
    const QString before = log();
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 99, 1), sideRolls();
    root.RollLoot(1, 1, 0, 0);
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 499, 1), rng.expect(0, 99, 0), sideRolls();
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.Slots.value("Helmet"), 4);
    EXPECT_EQ(root.Gold, 8);
    EXPECT_EQ(log(), before);
    rng.expectAllUsed();
}

TEST_F(LootTest, FollowUpRollsComeInOrderAndChronosOnlyWhileIdle) {
    root.ActivePet = "Chronos";
    // Pet, charm, Chronos, then the tool: a charm found on the way changes nothing.
    amount(20), gear(0, 1, 1, 1), rng.expect(0, 99, 1);
    // The charm roll hits at the top of its range, so 1000 of 1000 finds one and the draw of 1 to
    // 5 makes it a gold charm. The Chronos chance follows, and the tool pick stays last.
    rng.expectReal(0.4, 0.7, 0.5).expect(0, 2500, 1).expect(0, 1000, 1000).expect(1, 5, 1);
    rng.expect(0, 99, 0).expect(0, 3, 0);
    root.RollLoot(1, 1, 0, 0);
    EXPECT_EQ(root.ChronosActive, 1);
    EXPECT_EQ(root.GoldCharms, 1);

    // While ChronosActive is 1 or 2 no chance is drawn, so the quiet side rolls are enough. The
    // Helmet is at 4 by now, which makes these rolls sales.
    for (qint64 state : {1, 2}) {
        root.ChronosActive = state;
        amount(20), gear(0, 1, 1, 1), rng.expect(0, 499, 1), sideRolls();
        root.RollLoot(1, 1, 0, 0);
    }
    rng.expectAllUsed();
}
