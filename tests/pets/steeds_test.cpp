/*
 * Drives the steeds through a whole test scene: the tests write game state straight into the root
 * and the steeds, call an action or press a button, then read back fields, captions and the log.
 * Training and buying feed act at once, while level-ups, titles, captions and the locking of feed
 * buttons come with a frame, so scene.advance() stands between cause and check there. Experience
 * flows from TrainMount into the active steed's counter, the next frame turns a full bar into a
 * level, and the frame after that turns level 10 into a title. Random draws are scripted through
 * scene.rng() as a range and its result.
 */
#include "core/character_stats.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "pets/steeds.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// GoogleTest builds a new fixture for each test, so levels, feed and log text do not carry over.
// The order of the members matters: C++ initialises them as declared, root is bound from scene and
// steeds from root, so scene has to stay first.
struct SteedsTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    pets::Steeds& steeds = root.steeds();

    // Returns all text gathered so far, which is why the tests match its end or count a phrase
    // instead of comparing it whole.
    QString log() const { return root.lootLog().text(); }
    // The name is a path below the steeds panel, so a button inside a container needs that
    // container too, as in GridContainer/OmenSteedButton.
    engine::Button& button(const char* name) {
        return scene.find<engine::Button>(QStringLiteral("Canvas/Steeds/") + name);
    }
    // The text keeps its markup, so an expected string has to spell out tags such as [center].
    QString caption(const char* name) {
        return scene.find<engine::RichLabel>(QStringLiteral("Canvas/Steeds/") + name).text();
    }
};

} // namespace

TEST_F(SteedsTest, FedSteedTakesBothSharesAndEatsItsLevelInFeed) {
    root.ActiveMount = "Omen";
    // A training costs as much feed as the steed's level: 5 - 2 leaves 3. With the feed paid, both
    // shares arrive: 750 + 250 = 1000.
    steeds.OmenLevel = 2;
    root.SteedFeed = 5;
    steeds.TrainMount(1000);
    EXPECT_EQ(steeds.OmenCurrentXP, 1000);
    EXPECT_EQ(root.SteedFeed, 3);
}

TEST_F(SteedsTest, TrainingByLevelAndFeed) {
    struct Case {
        qint64 level, feed, experience;
        qint64 gained, feedLeft;
    };
    // A quarter of the experience arrives whatever the feed; the other three quarters need feed of
    // at least the level, which is then used up. Each share is rounded down before adding: for 6,
    // 4.5 becomes 4 and 1.5 becomes 1.
    const Case cases[] = {
        {0, 0, 4, 4, 0},          // level 0 always takes 3 + 1 and eats nothing
        {3, 2, 1000, 250, 2},     // too little feed: only the quarter, nothing eaten
        {3, 3, 1000, 1000, 0},    // just enough feed
        {1, 1, 6, 5, 0},          // each share is cut by itself: 4 + 1, not 6
        {10, 25, 4096, 4096, 15}, // a level-10 steed still eats 10 a training
    };
    for (const Case& c : cases) {
        // Steed and feed live on through the loop, so each row sets again everything a training
        // changes. No frame may run before the checks: at level 10 it would put the counter back
        // to 1 and the 4096 would be gone.
        root.ActiveMount = "Celestial";
        steeds.CelestialLevel = c.level;
        steeds.CelestialCurrentXP = 0;
        root.SteedFeed = c.feed;
        steeds.TrainMount(c.experience);
        EXPECT_EQ(steeds.CelestialCurrentXP, c.gained) << "level " << c.level;
        EXPECT_EQ(root.SteedFeed, c.feedLeft) << "level " << c.level;
    }
}

TEST_F(SteedsTest, OnlyTheActiveSteedTrains) {
    // The feed is there to show that a training without an active steed eats none of it.
    root.SteedFeed = 7;
    steeds.TrainMount(1024);
    EXPECT_EQ(root.SteedFeed, 7);
    EXPECT_EQ(steeds.OmenCurrentXP + steeds.RadiantCurrentXP + steeds.CelestialCurrentXP +
                  steeds.BeastialCurrentXP,
              0);

    root.ActiveMount = "Beastial";
    // Level 0 needs no feed, so 1024 arrives in full as 768 + 256.
    steeds.TrainMount(1024);
    EXPECT_EQ(steeds.BeastialCurrentXP, 1024);
    EXPECT_EQ(steeds.OmenCurrentXP + steeds.RadiantCurrentXP + steeds.CelestialCurrentXP, 0);
}

TEST_F(SteedsTest, DragonDoublesTheExperienceOnItsPetChance) {
    root.ActivePet = "Dragon";
    root.ActiveMount = "Radiant";
    // k = 3.5 at Beastial 10: draws 0 to 35 fire.
    scene.rng().expect(0, 99, 35);
    steeds.TrainMount(16);
    EXPECT_EQ(steeds.RadiantCurrentXP, 32);
    EXPECT_TRUE(log().endsWith("\n[color=white]Dragon boosted Steed XP!"));

    // 36 is the first draw above the limit, so this training adds a plain 16 and 32 becomes 48.
    // The log count stays at 1 because a failed roll writes nothing.
    scene.rng().expect(0, 99, 36);
    steeds.TrainMount(16);
    EXPECT_EQ(steeds.RadiantCurrentXP, 48);
    EXPECT_EQ(log().count("Dragon boosted"), 1);
    // Checks that no scripted draw is left over, so both trainings must have rolled.
    scene.rng().expectAllUsed();
}

TEST_F(SteedsTest, DragonRollsAndLogsEvenWithoutASteedButOnlyUnderItsFilter) {
    root.ActivePet = "Dragon";
    // The roll does not depend on an active steed: nothing can be trained here, yet the draw is
    // used and the line appears. Skipping the roll without a mount would shift the sequence of
    // draws for everything after it.
    scene.rng().expect(0, 99, 0);
    steeds.TrainMount(4);
    EXPECT_TRUE(log().endsWith("Dragon boosted Steed XP!"));

    root.lootLogFiltering().PetActivation = 0;
    root.ActiveMount = "Omen";
    scene.rng().expect(0, 99, 0);
    steeds.TrainMount(4);
    EXPECT_EQ(steeds.OmenCurrentXP, 8); // still doubled
    EXPECT_EQ(log().count("Dragon boosted"), 1);
    scene.rng().expectAllUsed();
}

TEST_F(SteedsTest, ReachingTheTargetLevelsUpOnTheNextFrame) {
    root.ActiveMount = "Omen";
    // Four short of the target, because 4 splits without loss into 3 + 1 and lands exactly on it:
    // reaching the target is enough, it need not be passed.
    steeds.OmenCurrentXP = steeds.OmenTargetXP - 4;
    steeds.TrainMount(4);
    // TrainMount only adds to the counter. The level changes in the frame update, so code reading
    // it right after a training still sees the old one.
    EXPECT_EQ(steeds.OmenLevel, 0);
    scene.advance();
    EXPECT_EQ(steeds.OmenLevel, 1);
    EXPECT_EQ(steeds.OmenCurrentXP, 0);
    EXPECT_EQ(steeds.OmenTargetXP, 2000000);
    EXPECT_DOUBLE_EQ(steeds.OmenMultiplier, 1.1);
    EXPECT_TRUE(log().endsWith("\n[color=red]Omen Steed levels up to Lv. 1[/color]"));
}

TEST_F(SteedsTest, OneLevelPerFrameAndTheExcessIsLost) {
    // A Deific upgrade into a fresh steed gives exactly one level.
    root.ActiveMount = "Beastial";
    // This is many times the first target of 1000000. The level-up sets the counter to 0 instead
    // of subtracting the target, so the two further frames find nothing to spend.
    steeds.TrainMount(67108864);
    scene.advance(3);
    EXPECT_EQ(steeds.BeastialLevel, 1);
    EXPECT_EQ(steeds.BeastialCurrentXP, 0);
    // The Beastial multiplier is held at ten times the factor shown: 10 + level, so 11 reads as
    // 1.1x in the caption.
    EXPECT_EQ(steeds.BeastialMultiplier, 11);
    EXPECT_EQ(caption("BeastCallout"), "Beastial Steed\n(Pet Activation)\nLv.1 (1.1x)");
}

TEST_F(SteedsTest, LevelUpLinesIgnoreTheFiltersAndComeInTheirOwnOrder) {
    for (const auto& f : core::LootLogFiltering::filters())
        root.lootLogFiltering().flag(f) = 0;
    // All four bars fill for the same frame, which exposes the order of the lines: Beastial is
    // reported before Celestial, although Celestial is filled first here.
    steeds.OmenCurrentXP = steeds.OmenTargetXP;
    steeds.RadiantCurrentXP = steeds.RadiantTargetXP;
    steeds.CelestialCurrentXP = steeds.CelestialTargetXP;
    steeds.BeastialCurrentXP = steeds.BeastialTargetXP;
    scene.advance();
    EXPECT_TRUE(log().endsWith("\n[color=red]Omen Steed levels up to Lv. 1[/color]"
                               "\n[color=yellow]Radiant Steed levels up to Lv. 1[/color]"
                               "\n[color=green]Beastial Steed levels up to Lv. 1[/color]"
                               "\n[color=cyan]Celestial Steed levels up to Lv. 1[/color]"));
}

TEST_F(SteedsTest, LevelTenGrantsItsTitleOnceOnTheFrameAfter) {
    steeds.RadiantLevel = 9;
    // Filling the bar to the target in force keeps the test free of any figure for level 9.
    steeds.RadiantCurrentXP = steeds.RadiantTargetXP;
    scene.advance();
    EXPECT_EQ(steeds.RadiantLevel, 10);
    // The frame that raises the level does not grant the title yet; that takes one more.
    EXPECT_EQ(root.Titles.value("The Judged"), 0);

    scene.advance();
    EXPECT_EQ(root.Titles.value("The Judged"), 1);
    // At level 10 progress and target are both pinned to 1, which keeps the bar full.
    EXPECT_EQ(steeds.RadiantCurrentXP, 1);
    EXPECT_EQ(steeds.RadiantTargetXP, 1);
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=yellow]\nThe Judged[/color]\nTitle Earned!");
    EXPECT_TRUE(log().endsWith("\nGained [color=yellow]The Judged[/color] Title"));

    // Held at a full bar; training still eats feed and never levels past 10.
    const int plays = root.notification().plays();
    root.ActiveMount = "Radiant";
    // Feed equal to the level is just enough, so all 10 are eaten and the experience is added, but
    // the following frames put the counter back to 1. The unchanged play count and the log counts
    // of 1 show that neither title nor level-up repeats.
    root.SteedFeed = 10;
    steeds.TrainMount(1024);
    scene.advance(2);
    EXPECT_EQ(root.SteedFeed, 0);
    EXPECT_EQ(steeds.RadiantLevel, 10);
    EXPECT_EQ(steeds.RadiantCurrentXP, 1);
    EXPECT_EQ(root.notification().plays(), plays);
    EXPECT_EQ(log().count("The Judged"), 1);
    EXPECT_EQ(log().count("levels up"), 1);
}

TEST_F(SteedsTest, TitlesOfLoadedLevelTenSteedsInTheFirstFrame) {
    // Loaded at level 10 with the keys still 0; the Beastial one shows as the Druidic.
    steeds.BeastialLevel = 10;
    // Set after Beastial, yet its line comes first: the order is that of the frame's own checks,
    // not of these assignments.
    steeds.OmenLevel = 10;
    scene.advance();
    // The key a title is stored under can differ from the name shown, so the two must not be
    // swapped when looking one up.
    EXPECT_EQ(root.Titles.value("Friend Of Beasts"), 1);
    EXPECT_EQ(root.Titles.value("The Prophecised"), 1);
    EXPECT_TRUE(log().endsWith("\nGained [color=red]The Prophecised[/color] Title"
                               "\nGained [color=green]The Druidic[/color] Title"));
    // The later pop-up replaces the earlier one.
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=green]\nThe Druidic[/color]\nTitle Earned!");
}

TEST_F(SteedsTest, SwitchedOffPopUpsAndTitleLinesStillGrantTheTitle) {
    // Three results are independent: this setting governs the pop-up, the filter flag below
    // governs the log line, and the title is stored regardless of both.
    root.settings().TitleNotif = 0;
    root.lootLogFiltering().GainTitle = 0;
    steeds.CelestialLevel = 10;
    scene.advance();
    EXPECT_EQ(root.Titles.value("The Celestial"), 1);
    EXPECT_EQ(root.notification().plays(), 0);
    EXPECT_FALSE(log().contains("The Celestial"));
}

TEST_F(SteedsTest, CaptionsFollowTheSteeds) {
    steeds.RadiantLevel = 3;
    steeds.BeastialLevel = 3;
    steeds.CelestialLevel = 2;
    // Writing a level directly leaves its multiplier alone, so it is derived here: 1 + 3 / 10 =
    // 1.3 for Radiant and 10 + 3 = 13 for Beastial, and both captions read 1.3x.
    steeds.applyLevelMultipliers();
    // This value shows that short numbers are cut, not rounded: 123456 becomes 123.4k, where
    // rounding would give 123.5k.
    root.Mana = 123456;
    root.SteedFeed = 42;
    scene.advance();
    EXPECT_EQ(caption("OmenCallout"), "Omen Steed\n(Grinding Power)\nLv.0 (1.0x)");
    EXPECT_EQ(caption("RadiantCallout"), "Radiant Steed\n(Gather Amount)\nLv.3 (1.3x)");
    EXPECT_EQ(caption("CelestialCallout"), "Celestial Steed\n(Offline Multiplier)\nLv.2 (1.2x)");
    EXPECT_EQ(caption("BeastCallout"), "Beastial Steed\n(Pet Activation)\nLv.3 (1.3x)");
    EXPECT_EQ(steeds.BeastialMultiplier, 13);
    EXPECT_EQ(caption("ActiveSteed"), "Active Steed: None");
    EXPECT_EQ(caption("FeedCallout"), "Steed Feed: 42");
    // The main screen's mana counter of this very frame.
    EXPECT_EQ(caption("ManaCallout"), "[center][font_size=25][color=lightskyblue]Mana: 123.4k");

    button("GridContainer/CelestialSteedButton").press();
    // The press changes the active mount at once, but the caption is only rewritten by a frame.
    scene.advance();
    EXPECT_EQ(caption("ActiveSteed"), "Active Steed: Celestial");
    EXPECT_EQ(steeds.activeMount(), "Celestial");
}

TEST_F(SteedsTest, ExperienceBarsShowTargetAndProgress) {
    steeds.OmenCurrentXP = 250000;
    steeds.BeastialLevel = 10;
    scene.advance(2);
    auto& omen = scene.find<engine::ProgressBar>("Canvas/Steeds/SteedFrameUpper/OmenProgressBar");
    EXPECT_EQ(omen.maxValue(), 1000000);
    EXPECT_EQ(omen.value(), 250000);
    auto& beast =
        scene.find<engine::ProgressBar>("Canvas/Steeds/SteedFrameUpper/BeastialProgressBar");
    EXPECT_EQ(beast.maxValue(), 1);
    EXPECT_EQ(beast.value(), 1);
}

TEST_F(SteedsTest, ExperienceCalloutTogglesAndFollowsTheActiveSteed) {
    engine::RichLabel& callout = scene.find<engine::RichLabel>("Canvas/Steeds/XPCallout");
    EXPECT_FALSE(callout.visible());
    button("XPCalloutButton").click();
    EXPECT_TRUE(callout.visible());

    const std::pair<const char*, const char*> cases[] = {
        {"", "[center][color=white]No Active Steed"},
        {"Omen", "[center][color=red]Omen Steed Experience:\n120 / 1000000"},
        {"Beastial", "[center][color=green]Beastial Steed Experience:\n0 / 1000000"},
        {"Radiant", "[center][color=yellow]Radiant Steed Experience:\n0 / 1000000"},
        {"Celestial", "[center][color=cyan]Celestial Steed Experience:\n1 / 1"},
    };
    steeds.OmenCurrentXP = 120;
    // No experience is set for Celestial; its 1 / 1 below comes from the level alone.
    steeds.CelestialLevel = 10;
    for (const auto& [mount, text] : cases) {
        // The callout text is rebuilt from the active mount during a frame, so each case needs its
        // own advance. An empty name means no steed.
        root.ActiveMount = mount;
        scene.advance();
        EXPECT_EQ(callout.text(), text) << mount;
    }
    button("XPCalloutButton").click();
    EXPECT_FALSE(callout.visible());
}

TEST_F(SteedsTest, SelectAndUnequipButtons) {
    const std::pair<const char*, const char*> buttons[] = {{"OmenSteedButton", "Omen"},
                                                           {"RadiantSteedButton", "Radiant"},
                                                           {"CelestialSteedButton", "Celestial"},
                                                           {"BeastialSteedButton", "Beastial"}};
    for (const auto& [name, mount] : buttons) {
        // The joined QByteArray is a temporary that lives to the end of this full expression, so
        // its pointer is valid while button() builds the path. Keeping constData() in a variable
        // for a later statement would leave it dangling.
        button((QByteArray("GridContainer/") + name).constData()).press();
        EXPECT_EQ(root.ActiveMount, mount);
    }
    button("UnequipButton").click();
    EXPECT_EQ(root.ActiveMount, "");
}

TEST_F(SteedsTest, OnlyOwnedSteedsAreOffered) {
    const char* const elements[] = {
        "GridContainer/OmenSteedButton",    "SteedFrameUpper/OmenProgressBar",    "OmenCallout",
        "GridContainer/RadiantSteedButton", "SteedFrameUpper/RadiantProgressBar", "RadiantCallout"};
    auto shown = [&](const char* path) {
        return scene.find<engine::Control>(QStringLiteral("Canvas/Steeds/") + path).visible();
    };
    for (const char* e : elements)
        EXPECT_FALSE(shown(e)) << e;
    root.RadiantMount = 1;
    // Applies the ownership flags to each steed's button, bar and caption without waiting for a
    // frame. One owned steed is enough for the unequip button to show.
    steeds.showOwnedSteeds();
    EXPECT_FALSE(shown("GridContainer/OmenSteedButton"));
    EXPECT_FALSE(shown("OmenCallout"));
    EXPECT_TRUE(shown("GridContainer/RadiantSteedButton"));
    EXPECT_TRUE(shown("SteedFrameUpper/RadiantProgressBar"));
    EXPECT_TRUE(shown("RadiantCallout"));
    EXPECT_TRUE(shown("UnequipButton"));
}

TEST_F(SteedsTest, FeedPacksAreEnabledFromTheirPriceAndPayAMillionManaPerFeed) {
    struct Pack {
        const char* button;
        qint64 cost, feed;
    };
    // Go by the feed column, not the button name: Buy1Button gives 10 and Buy100KButton gives
    // 10000. Every row keeps the same rate, for example 10000000 / 10 = 1000000 mana per feed.
    const Pack packs[] = {
        {"Buy1Button", 10000000LL, 10},          {"Buy100Button", 100000000LL, 100},
        {"Buy1000Button", 1000000000LL, 1000},   {"Buy100KButton", 10000000000LL, 10000},
        {"Buy1MButton", 100000000000LL, 100000}, {"Buy10MButton", 1000000000000LL, 1000000}};
    // A dozen frames pass here, long enough for other panels' timers to draw.
    scene.rng().fallBackTo(7);
    for (const Pack& p : packs) {
        root.Mana = p.cost; // exactly the price enables the pack
        root.SteedFeed = 0;
        scene.advance();
        // With exactly one pack's price in hand, that pack and the cheaper ones must be enabled
        // and the dearer ones disabled.
        for (const Pack& other : packs)
            EXPECT_EQ(button(other.button).disabled(), other.cost > p.cost) << other.button;
        button(p.button).click();
        EXPECT_EQ(root.Mana, 0) << p.button;
        EXPECT_EQ(root.SteedFeed, p.feed) << p.button;
        // The click has emptied the mana, but the button is only locked by the next frame.
        scene.advance();
        EXPECT_TRUE(button(p.button).disabled());
    }
}

TEST_F(SteedsTest, TwoFeedPressesInOneFrameNeverOverspendMana) {
    // Enough for one pack of 10000000 but not for two. Since the button state lags by a frame, the
    // purchase itself has to check the price: the second click takes no mana and adds no feed.
    root.Mana = 15000000;
    scene.advance();
    button("Buy1Button").click();
    button("Buy1Button").click(); // still enabled until the next frame
    EXPECT_EQ(root.Mana, 5000000);
    EXPECT_EQ(root.SteedFeed, 10);
}

TEST_F(SteedsTest, PetChanceScalesWithTheBeastialSteed) {
    struct Case {
        qint64 beastialLevel;
        double k;
        qint64 draw;
        bool fires;
    };
    // The limit is k times the Beastial multiplier, which is 10 at level 0 and 20 at level 10, and
    // a draw equal to it still fires: 1.5 * 10 = 15 passes, 16 fails. With k = 5 at level 10 the
    // limit of 100 lies above the highest draw, so the pet is certain to fire.
    const Case cases[] = {
        {0, 1.5, 15, true}, {0, 1.5, 16, false}, {0, 1, 10, true},   {10, 1, 20, true},
        {10, 1, 21, false}, {0, 0.5, 5, true},   {0, 0.5, 6, false}, {10, 5, 99, true},
    };
    for (const Case& c : cases) {
        steeds.BeastialLevel = c.beastialLevel;
        steeds.applyLevelMultipliers();
        scene.rng().expect(0, 99, c.draw);
        EXPECT_EQ(root.petChance(c.k), c.fires) << c.k << " at " << c.beastialLevel;
    }
    scene.rng().expectAllUsed();
}

TEST_F(SteedsTest, TheOmenMultiplierDrivesTheGrind) {
    // Only the multiplier is set while the level stays 0, so grind() must read the field: 100 *
    // 1.5 = 150, well below the workload.
    steeds.OmenMultiplier = 1.5;
    root.Power = 100;
    root.Workload = 1000;
    root.grind();
    EXPECT_DOUBLE_EQ(root.Progress, 150);
}

TEST_F(SteedsTest, LoadedLevelsSetThreeMultipliersAndKeepTheOmenOne) {
    steeds.OmenLevel = 4;
    // Differs on purpose from the 1.4 that level 4 would give by the rule for Radiant and
    // Celestial, so a recalculation would be noticed.
    steeds.OmenMultiplier = 1.3; // as stored
    steeds.RadiantLevel = 10;
    steeds.CelestialLevel = 0;
    steeds.BeastialLevel = 7;
    steeds.applyLevelMultipliers();
    EXPECT_DOUBLE_EQ(steeds.OmenMultiplier, 1.3);
    EXPECT_DOUBLE_EQ(steeds.RadiantMultiplier, 2.0);
    EXPECT_DOUBLE_EQ(steeds.CelestialMultiplier, 1.0);
    EXPECT_DOUBLE_EQ(steeds.BeastialMultiplier, 17);
}

TEST_F(SteedsTest, SteedIconTakesTheActiveSteedsColourAndHidesWithoutOne) {
    auto& icon = scene.find<engine::Control>("Canvas/SteedIcon");
    const std::pair<const char*, QColor> cases[] = {
        {"Omen", QColor::fromRgbF(1, 0, 0, 1)},
        {"Celestial", QColor::fromRgbF(0, 1, 1, 1)},
        {"Radiant", QColor::fromRgbF(1, 1, 0, 1)},
        {"Beastial", QColor::fromRgbF(0, 1, 0, 1)},
    };
    for (const auto& [mount, tint] : cases) {
        root.ActiveMount = mount;
        scene.advance();
        EXPECT_TRUE(icon.visible()) << mount;
        EXPECT_EQ(icon.modulate(), tint) << mount;
    }
    // The loop has just left the icon visible, so this check cannot pass on a leftover start-up
    // state.
    root.ActiveMount = "";
    scene.advance();
    EXPECT_FALSE(icon.visible());
}

TEST_F(SteedsTest, SteedIconTapOpensThePanelAndLeavesTheMenuAsItWas) {
    auto& navigation = scene.find<shell::Navigation>("Canvas/Navigation");
    auto& panel = scene.find<engine::Control>("Canvas/Steeds");
    auto& tap = scene.find<engine::Button>("Canvas/SteedIcon/Button");
    root.ActiveMount = "Omen";
    scene.rng().fallBackTo(3);
    scene.advance();
    // No mount flag is set, so the menu's Steeds entry is locked; the tap opens it anyway.
    ASSERT_TRUE(navigation.SteedsButton->disabled());
    tap.click();
    // Gives the panel enough frames to reach its open position.
    scene.advance(30);
    EXPECT_EQ(panel.position(), shell::Navigation::kPanelOpen);
    EXPECT_EQ(navigation.opened, 0);

    // The same tap with the menu open: the value stays 1, so the tap neither opens nor closes the
    // menu.
    navigation.toggle_menu();
    tap.click();
    EXPECT_EQ(navigation.opened, 1);
}
