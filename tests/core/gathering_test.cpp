/*
 * Checks how gathering tools are shown and how they are upgraded. A tool is a number that falls as
 * the tool improves, from 10 for none to 4 for the best tier, in steps of 0.5 in the cases here.
 * InitializeTools turns these numbers into labels and tints, and RollTool draws a tool and then,
 * if the place offers its next step, a chance to take it. An upgrade refreshes the labels by
 * itself.
 */
#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/gathering.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

TEST(Tools, InitializeShowsTierSpeedAndTints) {
    TestScene s;
    // Speed is ten percent for each point below 10: a value of 4 gives +60%, and the untouched
    // Vessel gives +0%.
    s.root().Tools["Wand"] = 4;
    s.root().Tools["Axe"] = 8.5;
    // 4.25 lies between the steps 4.5 and 4, so it matches no tier.
    s.root().Tools["Shovel"] = 4.25; // off the ladder
    s.root().gathering().InitializeTools();
    core::Gathering& g = s.root().gathering();
    EXPECT_EQ(g.entry("Wand")->TierLabel->text(), "[center]Immaculate");
    EXPECT_EQ(g.entry("Wand")->SpeedCallout->text(), "[center]+60% Speed");
    EXPECT_EQ(g.entry("Wand")->modulate(), QColor::fromRgbF(0.9f, 0.65f, 0.85f, 1));
    EXPECT_EQ(s.root().characterStats().WandIcon->modulate(),
              QColor::fromRgbF(0.9f, 0.65f, 0.85f, 1));
    EXPECT_EQ(g.entry("Axe")->TierLabel->text(), "[center]Rare");
    EXPECT_EQ(g.entry("Vessel")->TierLabel->text(), "[center]None");
    EXPECT_EQ(g.entry("Vessel")->SpeedCallout->text(), "[center]+0% Speed");
    EXPECT_EQ(s.root().characterStats().VesselIcon->modulate(),
              QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1));
    // Off the ladder: the tier label and tints stay as the start-up left them.
    EXPECT_EQ(g.entry("Shovel")->TierLabel->text(), "[center]None");
}

TEST(Tools, RollToolUpgradesByPlaceAndBound) {
    // The bound depends on the place and on the step from the current value; where that pair
    // offers nothing, the roll ends after picking the tool.
    struct Case {
        const char* location;
        qint64 toolIndex; // Shovel, Axe, Wand, Pickaxe
        double value;
        qint64 bound; // 0: no second draw
        qint64 draw;
        double after;
    };
    const Case cases[] = {
        {"Lake", 1, 10, 90, 0, 9.5},  // None to Common
        {"Lake", 1, 10, 90, 1, 10},   // missed
        {"Desert", 1, 10, 0, 0, 10},  // the Desert offers no Common step
        {"Void", 2, 7.5, 1440, 0, 7}, // Mythical at the Void
        {"Tower", 3, 7, 210, 0, 6.5}, // Shrouded only in the Tower
        {"Citadel", 3, 7, 0, 0, 7},   //
        {"Ancient Rise", 0, 4.5, 360, 0, 4}, {"Ancient Rise", 0, 4, 0, 0, 4}, // already Immaculate
        {"Woodlands", 1, 10, 0, 0, 10}, // no tool rises at a gathering ground
        {"Maelstrom", 1, 7, 0, 0, 7},
    };
    // The order must match the numbers 0 to 3 that RollTool draws for its pick.
    const char* tools[] = {"Shovel", "Axe", "Wand", "Pickaxe"};
    for (const Case& c : cases) {
        // A new scene for each case keeps upgrades and unused draws from reaching the next one.
        TestScene s;
        s.root().Location = c.location;
        s.root().Tools[tools[c.toolIndex]] = c.value;
        s.rng().expect(0, 3, c.toolIndex);
        // Only a draw of 0 succeeds. A bound of 90 allows 91 values, so the chance is 1 in 91.
        if (c.bound) s.rng().expect(0, c.bound, c.draw);
        s.root().gathering().RollTool();
        // Exact comparison works because halves are stored exactly in a double.
        EXPECT_EQ(s.root().Tools.value(tools[c.toolIndex]), c.after)
            << c.location << " " << c.value;
        s.rng().expectAllUsed();
    }
}

TEST(Tools, AnUpgradeLogsNotifiesSoundsAndRefreshes) {
    TestScene s;
    s.root().Location = "Hills";
    // Pick 3 is the Pickaxe, and the 0 wins the step to Common that the Hills offer.
    s.rng().expect(0, 3, 3).expect(0, 90, 0);
    s.root().gathering().RollTool();
    EXPECT_TRUE(
        s.root().lootLog().text().endsWith("\n[color=white]Upgraded to Common Pickaxe[/color]"));
    EXPECT_EQ(s.root().notification().Text->text(),
              "[center][color=white]\nCommon Pickaxe[/color]\nFound!");
    EXPECT_EQ(s.platform().sounds, QStringList{"upgrade_gear"});
    EXPECT_EQ(s.root().gathering().entry("Pickaxe")->TierLabel->text(), "[center]Common");
}

TEST(Tools, WithPopUpsAndSoundOffTheLineStillComes) {
    TestScene s;
    // The two switches silence the pop-up and the sound separately from the upgrade itself, so the
    // log line and the new tier label must still appear.
    s.root().settings().ToolNotif = 0;
    s.root().GearSound = 0;
    s.root().lootLogFiltering(); // no filter covers tool upgrades
    s.rng().expect(0, 3, 0).expect(0, 90, 0);
    s.root().gathering().RollTool();
    EXPECT_TRUE(s.root().lootLog().text().endsWith("Upgraded to Common Shovel[/color]"));
    EXPECT_EQ(s.root().notification().plays(), 0);
    EXPECT_TRUE(s.platform().sounds.isEmpty());
    EXPECT_EQ(s.root().gathering().entry("Shovel")->TierLabel->text(), "[center]Common");
}
