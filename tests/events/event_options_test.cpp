/*
 * Checks what taking an event option grants, which log line it writes and which random draws it
 * makes. A test either writes a kind and an amount straight into the panel's option fields or
 * opens an event by its index, then presses the button and compares the game's counters, quest
 * stages and log. Draws are queued in the exact order the panel makes them, so a reward that draws
 * too much, too little or in another order fails too. Several tests call the pet roll directly to
 * check it apart from the rewards.
 */
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "economy/wheel.h"
#include "engine/platform.h"
#include "event_fixture.h"
#include "pets/steeds.h"

using events::RandomEvent;

namespace {

// Lets a test try one reward at a time without opening an event that offers it. Options are
// numbered from 1 to 3, and give() comes before take(), because the press reads the fields that
// give() fills.
struct EventOptions : EventTest {
    // Puts a kind and an amount on option k, as an event's set-up would.
    void give(int k, const QString& kind, double amount) {
        // The same index picks the kind and the amount, so both arrays must list the options in
        // the same order.
        QString* kinds[] = {&event.Option1Resource, &event.Option2Resource, &event.Option3Resource};
        double* amounts[] = {&event.Option1Amount, &event.Option2Amount, &event.Option3Amount};
        // The first option's amount 0 is the Omen start's mark; other events never leave it 0.
        event.Option1Amount = 1;
        *kinds[k - 1] = kind;
        *amounts[k - 1] = amount;
    }
    void take(int k) {
        // Closing the event draws the next wait, from 300 to 1800 seconds, and this comes before
        // the first option's pet roll. A reward that draws for itself does so earlier still, so a
        // test queues that draw before calling take().
        rng.expect(300, 1800, 1000);
        // Only a draw of 0 finds the pet, so 1 uses up the roll without adding a pet or a log
        // line.
        if (k == 1) rng.expect(0, 1250, 1);
        engine::Button* buttons[] = {event.Option1, event.Option2, event.Option3};
        buttons[k - 1]->press();
    }
};

// The amount is small and the same for each kind, so the log line can be compared as fixed text
// while the counter is checked by its difference.
TEST_F(EventOptions, CountedKindsAddTheirAmountAndWriteTheirLine) {
    struct Case {
        const char* kind;
        qint64* field;
        const char* line;
    };
    const Case cases[] = {
        {"Gold", &root.Gold, "\nGained [color=yellow]7 Gold[/color] from a Random Event"},
        {"Herbs", &root.Herbs, "\nGained [color=green]7 Herbs[/color] from a Random Event"},
        {"Wood", &root.Wood, "\nGained [color=brown]7 Wood[/color] from a Random Event"},
        {"Ore", &root.Ore, "\nGained [color=lightgray]7 Ore[/color] from a Random Event"},
        {"Mana", &root.Mana, "\nGained [color=pink]7 Mana[/color] from a Random Event"},
        {"Spins", &root.theWheel().WheelToken,
         "\nGained [color=white]7 Wheel Tokens[/color] from a Random Event"},
        {"Tower Keys", &root.TowerKeys,
         "\nGained [color=lightcoral]7 Tower Keys[/color] from a Random Event"},
        {"Citadel Keys", &root.CitadelKeys,
         "\nGained [color=darkcyan]7 Citadel Keys[/color] from a Random Event"},
        {"Sanctum Keys", &root.SanctumKeys,
         "\nGained [color=khaki]7 Sanctum Keys[/color] from a Random Event"},
        {"Frigid Keys", &root.FrigidKeys,
         "\nGained [color=dodgerblue]7 Frigid Keys[/color] from a Random Event"},
        {"Noxious Keys", &root.NoxiousKeys,
         "\nGained [color=olivedrab]7 Noxious Keys[/color] from a Random Event"},
        {"Ancient Keys", &root.AncientKeys,
         "\nGained [color=plum]7 Ancient Keys[/color] from a Random Event"},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, since the counters start from whatever the scene gave them.
        const qint64 before = *c.field;
        give(2, c.kind, 7);
        take(2);
        EXPECT_EQ(*c.field, before + 7) << c.kind;
        EXPECT_TRUE(log().endsWith(c.line)) << c.kind;
    }
    rng.expectAllUsed();
}

// One draw from 1 to 5 chooses wood, gold, ore, herb or mana charms. The wording depends on the
// option as well: a draw of 3 adds to OreCharms either way, but option 2 writes "Digger Charms"
// and option 3 writes "Mineral Charms" with a closing full stop.
TEST_F(EventOptions, CharmsGoToTheDrawnKindWithTheOptionsOwnCallout) {
    struct Case {
        int option;
        qint64 pick;
        qint64* field;
        const char* line;
    };
    const Case cases[] = {
        {2, 1, &root.WoodCharms,
         "\nGained [color=moccasin]6 Forester Charms[/color] from a Random Event"},
        {2, 2, &root.GoldCharms,
         "\nGained [color=moccasin]6 Merchant Charms[/color] from a Random Event"},
        {2, 3, &root.OreCharms,
         "\nGained [color=moccasin]6 Digger Charms[/color] from a Random Event"},
        {3, 3, &root.OreCharms,
         "\nGained [color=moccasin]6 Mineral Charms[/color] from a Random Event."},
        {3, 4, &root.HerbCharms,
         "\nGained [color=moccasin]6 Forager Charms[/color] from a Random Event."},
        {1, 5, &root.ManaCharms,
         "\nGained [color=moccasin]6 Magus Charms[/color] from a Random Event"},
    };
    for (const Case& c : cases) {
        const qint64 before = *c.field;
        give(c.option, "Charms", 6);
        // Queued ahead of take() because the charm is drawn while the reward is granted, before
        // the closing draws the next wait.
        rng.expect(1, 5, c.pick);
        take(c.option);
        EXPECT_EQ(*c.field, before + 6) << c.pick;
        EXPECT_TRUE(log().contains(c.line)) << c.pick;
    }
    rng.expectAllUsed();
}

// The boost repeats the cut instead of scaling it: with boost 2 a price of 100 goes to 95 and then
// 90.25, not to 90. Prices are reals and must not be rounded between or after the cuts.
TEST_F(EventOptions, TownCutRepeatsWithTheBoostKeepsTheFractionAndWritesOneLine) {
    struct Case {
        qint64 boost;
        double price, cut;
    };
    const Case cases[] = {
        {2, 80, 72.2},     // 80 x 0.95 x 0.95
        {1, 80, 76},       //
        {2, 100, 90.25},   //
        {1, 95.5, 90.725}, // a price that already holds a fraction
        {1, 10, 9.5},      // small prices go on falling
        {2, 9.5, 8.57375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Emptied so that the whole log can be compared, which shows that two passes over three
        // prices still write a single line.
        root.lootLog().setText(QString());
        root.MillCost = root.ArmoryCost = c.price;
        // Twice the other two prices, so a cut that copied one price over another would show up.
        root.StockpileCost = 2 * c.price;
        event.PenguinBoost = c.boost;
        give(3, "Town", 0.95);
        take(3);
        EXPECT_DOUBLE_EQ(root.MillCost, c.cut);
        EXPECT_DOUBLE_EQ(root.ArmoryCost, c.cut);
        EXPECT_DOUBLE_EQ(root.StockpileCost, 2 * c.cut);
        EXPECT_EQ(log(),
                  "\nGained [color=redorange]Town Cost Reduction[/color] from a Random Event");
    }
}

// Shows which presses roll for the pet through the draws they use: one roll after the wait for
// option 1, none for Gold on option 3, and three before the wait for the Penguin kind.
TEST_F(EventOptions, OnlyTheFirstOptionRollsForThePenguinAndThePenguinKindThrice) {
    give(1, "Gold", 1);
    take(1); // the Penguin roll is scripted by take()
    give(3, "Gold", 1);
    take(3);
    give(3, "Penguin", 1);
    // The three rolls come with the reward, before the closing draws the next wait.
    rng.expect(0, 1250, 5).expect(0, 1250, 5).expect(0, 1250, 5).expect(300, 1800, 1000);
    event.Option3->press();
    EXPECT_TRUE(log().endsWith("\nYou try to take the Penguin as a reward"));
    rng.expectAllUsed();
}

TEST_F(EventOptions, PenguinFoundOnceWithSoundPopUpAndLine) {
    // An option other than the first draws its wait and nothing more, so the roll below is made
    // only by the direct call to RollPet().
    give(2, "Nothing", 0);
    rng.expect(300, 1800, 1000);
    event.Option2->press();
    rng.expect(0, 1250, 0);
    event.RollPet();
    EXPECT_EQ(root.RockhopperPenguin, 1);
    EXPECT_EQ(scene.platform().sounds.count("new_pet"), 1);
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=cornflowerblue]\nRockhopper Penguin[/color]\nPet Earned!");
    EXPECT_TRUE(
        log().endsWith("\nYou found a rare [color=cornflowerblue]Rockhopper Penguin[/color]"));

    // Owned: a later zero changes nothing.
    const QString before = log();
    // The roll is still drawn once the pet is owned, so this 0 must be queued even though it
    // changes nothing.
    rng.expect(0, 1250, 0);
    event.RollPet();
    EXPECT_EQ(log(), before);
    EXPECT_EQ(scene.platform().sounds.count("new_pet"), 1);
    rng.expectAllUsed();
}

// With this pet active, a helper draw from 0 to 99 precedes the roll. 11 misses, so the range
// stays 0 to 1250; 10 hits and narrows it to 0 to 1050. Once the penguin is owned the helper draw
// is gone and the full range returns.
TEST_F(EventOptions, MagmaCorgiNarrowsThePenguinRollUntilThePenguinIsOwned) {
    root.ActivePet = "Magma Corgi";
    root.lootLogFiltering().NewPet = 0;
    root.lootLogFiltering().RandomEventRewards = 0;
    // The base multiplier 10: draws up to 10 help.
    rng.expect(0, 99, 11).expect(0, 1250, 3);
    event.RollPet();
    EXPECT_FALSE(log().contains("Magma Corgi"));
    rng.expect(0, 99, 10).expect(0, 1050, 0);
    event.RollPet();
    EXPECT_TRUE(log().contains("\nYour Magma Corgi looks for a pet for you"));
    EXPECT_EQ(root.RockhopperPenguin, 1);
    EXPECT_FALSE(log().contains("Rockhopper Penguin")); // its line follows NewPet alone
    rng.expect(0, 1250, 0);
    event.RollPet();
    rng.expectAllUsed();
}

// Task kinds move a chain to stage 1 and have no mount to check, hence the null pointer. Steed
// kinds set the mount to 1 and the stage to 2, or to 3 for the Celestial chain. The same kind can
// be worded or tagged differently on another option, so the cases name the option too.
TEST_F(EventOptions, QuestKindsSetStagesAndMountsWithTheirLines) {
    struct Case {
        int option;
        const char* kind;
        qint64* stage;
        qint64 stageAfter;
        qint64* mount;
        const char* line;
    };
    const QString pulse = "\n[pulse freq=1.0 color=#ffffff40 ease=-2.0]";
    const Case cases[] = {
        {2, "Beastial Task", &root.BeastialQuest, 1, nullptr,
         "[color=green]The beasts will thank you.[/color][/pulse]"},
        {2, "Beastial Steed", &root.BeastialQuest, 2, &root.BeastialMount,
         "[color=green]Gained the Beastial Steed[/color][/pulse]"},
        {2, "Radiant Judgement", &root.RadiantQuest, 1, nullptr,
         "[color=yellow]The light will judge you.[/color][/pulse]"},
        {2, "Radiant Steed", &root.RadiantQuest, 2, &root.RadiantMount,
         "[color=yellow]Gained the Radiant Steed[/color][/pulse]"},
        {3, "Radiant Steed", &root.RadiantQuest, 2, &root.RadiantMount,
         "[color=yellow]Gained 1 Radiant Steed[/color][/pulse]"},
        {1, "Celestial Concordiant", &root.CelestialQuest, 1, nullptr,
         "\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]The Concordiant has noticed "
         "you.[/color][/wave]"},
        {2, "Celestial Concordiant", &root.CelestialQuest, 1, nullptr,
         "\n[color=cyan][wave amp=50.0 freq=5.0 connected=1]The Concordiant has noticed "
         "you.[/wave][/color]"},
        {1, "Celestial Steed", &root.CelestialQuest, 3, &root.CelestialMount,
         "\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]Gained The Celestial "
         "Steed[/color][/wave]"},
        {3, "Celestial Steed", &root.CelestialQuest, 3, &root.CelestialMount,
         "\n[color=cyan][wave amp=50.0 freq=5.0 connected=1]Gained The Celestial "
         "Steed[/wave][/color]"},
    };
    for (const Case& c : cases) {
        *c.stage = 0;
        // Stage and mount are cleared for each case, because an earlier case on the same chain may
        // already have left the expected values there.
        if (c.mount) *c.mount = 0;
        give(c.option, c.kind, 1);
        take(c.option);
        EXPECT_EQ(*c.stage, c.stageAfter) << c.kind;
        if (c.mount) EXPECT_EQ(*c.mount, 1) << c.kind;
        // Texts that begin with a line break are complete lines; the others share the pulse
        // opening, which is put in front here.
        const QString line = QString(c.line).startsWith('\n') ? QString(c.line) : pulse + c.line;
        EXPECT_TRUE(log().endsWith(line)) << c.kind << ' ' << c.option;
    }
    rng.expectAllUsed();
}

TEST_F(EventOptions, OmenStartWritesTheProphecyThenANoughtGoldLine) {
    root.OmenQuest = 0;
    // Queued before the event opens, so this also requires that opening it by index makes no draw
    // of its own.
    rng.expect(300, 1800, 1000);
    event.dispatchEvent(16);
    EXPECT_EQ(root.OmenQuest, 1); // set as it opens
    const qint64 gold = root.Gold;
    event.Option2->press();
    EXPECT_EQ(root.Gold, gold);
    EXPECT_TRUE(log().endsWith(
        "\n[color=red][shake rate=20.0 level=5 connected=1]A PROPHECY HAS BEEN SET IN "
        "MOTION.[/shake][/color]\nGained [color=yellow]0 Gold[/color] from a Random Event"));
    EXPECT_EQ(root.OmenQuest, 1);
}

// The mount goes through three values: 1 when the finish opens, 2 when the option is taken, and 1
// again after a frame. Code that tests ownership by comparing with 1 would miss the steed during
// that single update.
TEST_F(EventOptions, OmenFinishMarksTheSteedJustGrantedForOneUpdate) {
    root.OmenQuest = 2;
    event.dispatchEvent(23);
    EXPECT_EQ(root.OmenMount, 1);
    take(2);
    EXPECT_EQ(root.OmenMount, 2);
    EXPECT_EQ(root.OmenQuest, 3);
    EXPECT_TRUE(log().endsWith("\nGained [color=red]The Omen Steed.[/color]"));
    scene.advance();
    EXPECT_EQ(root.OmenMount, 1);
}

// The filter covers the text alone. Both a counted reward and a quest reward are tried, and take()
// still queues the same draws as with the filter on.
TEST_F(EventOptions, FilterOffKeepsRewardsAndStagesButWritesNoLine) {
    root.lootLogFiltering().RandomEventRewards = 0;
    const QString before = log();
    const qint64 gold = root.Gold;
    give(2, "Gold", 40);
    take(2);
    give(3, "Beastial Steed", 1);
    take(3);
    EXPECT_EQ(root.Gold, gold + 40);
    EXPECT_EQ(root.BeastialQuest, 2);
    EXPECT_EQ(log(), before);
}

TEST_F(EventOptions, UnknownKindGrantsNothingButStillClosesAndRolls) {
    // A real event is opened first, so that finding the panel parked at the end proves the press
    // closed it.
    event.dispatchEvent(0);
    const qint64 gold = root.Gold, wood = root.Wood;
    // Read after the opening, so that only text added by the press could make the comparison fail.
    const QString before = log();
    give(1, "gold", 100); // kinds are matched exactly
    take(1);
    EXPECT_EQ(root.Gold, gold);
    EXPECT_EQ(root.Wood, wood);
    EXPECT_EQ(log(), before);
    EXPECT_EQ(event.position(), RandomEvent::kParked);
    rng.expectAllUsed();
}

} // namespace
