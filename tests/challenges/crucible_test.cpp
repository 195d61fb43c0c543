/*
 * Follows the crucible through its twelve demands, from locked to the point where the player may
 * ascend. Items are offered straight to DemandUp, which counts those of the demanded power and
 * moves on to the next demand by itself, while the labels, the menu entry and the caption are
 * checked after a frame has run. Whether anything counts depends on all gear slots being high
 * enough, so most tests raise the slots and run a frame before selling. Notifications, log lines
 * and sounds are compared as well, because the last demand ends without them.
 */
#include "account/save_record.h"
#include "challenges/crucible.h"
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "engine/timer.h"
#include "load_scene.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::Crucible;
using testing_support::TestScene;

namespace {

// This is 4 to the power of 12, the same value that the twelfth demand asks for.
constexpr qint64 kImmaculate = 16777216;

struct CrucibleTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    // References like this one point into scene, so scene has to be declared, and thereby built,
    // before them.
    Crucible& crucible = root.crucible();
    engine::Button& menuEntry =
        scene.find<engine::Button>("Canvas/Navigation/VboxLeft/CrucibleButton");
    engine::RichLabel& callout =
        scene.find<engine::RichLabel>("Canvas/CharacterStats/CrucibleCallout");

    void SetUp() override {
        root.townTimer().setPaused(true);
        root.monolith().pickTimer()->stop();
    }
    void allImmaculate() {
        for (auto& slot : root.Slots)
            slot.second = kImmaculate;
    }
    // Each call stands for one item offered. No frame runs between the calls, so whatever happens
    // within one batch has to be settled inside DemandUp.
    void sell(qint64 power, int times) {
        for (int i = 0; i < times; ++i)
            crucible.DemandUp(power);
    }
    int sounds() { return int(scene.platform().sounds.count("crucible_demand")); }
    // A running total of pop-ups, so tests note the value beforehand and compare the difference.
    int pops() const { return root.notification().plays(); }
};

} // namespace

TEST_F(CrucibleTest, NewPlayerSeesTheCrucibleLockedAndTheLoadedTargetRewritten) {
    EXPECT_EQ(crucible.DemandMax, 5000); // as a new record carries it
    scene.advance();
    EXPECT_EQ(crucible.DemandsMet->text(), "Demands Met: 0 / 12");
    EXPECT_EQ(menuEntry.text(), "???");
    EXPECT_TRUE(menuEntry.disabled());
    EXPECT_FALSE(callout.visible());
    // The 5000 that came with the record is replaced during the first frame. Until then DemandMax
    // is not the real target.
    EXPECT_EQ(crucible.DemandMax, 500);
    EXPECT_EQ(crucible.DemandName->text(), "[center][color=lightgray]Common Gear[/color]");
    EXPECT_EQ(crucible.DemandCount->text(), "[center][color=lightgray]0 / 500");
    EXPECT_TRUE(crucible.AscendButton->disabled());
}

TEST_F(CrucibleTest, CountsOnlyTheDemandedPowerWhileEverySlotIsImmaculate) {
    allImmaculate();
    // One slot a single tier lower, a quarter of the needed value, is enough to keep the crucible
    // shut, and the three matching items below count for nothing.
    root.Slots["Shield"] = 4194304; // Baneful
    scene.advance();
    sell(4, 3);
    EXPECT_EQ(crucible.DemandCurrent, 0);

    root.Slots["Shield"] = kImmaculate;
    scene.advance();
    EXPECT_EQ(menuEntry.text(), "Crucible");
    EXPECT_FALSE(menuEntry.disabled());
    // The first demand wants exactly 4. A stronger item of 16 is not accepted in its place, so
    // only the three items of the next line are counted.
    sell(16, 2); // Uncommon at the Common demand
    sell(4, 3);
    EXPECT_EQ(crucible.DemandCurrent, 3);
    scene.advance();
    EXPECT_TRUE(callout.visible());
    EXPECT_EQ(callout.text(), "[center][font_size=30]Crucible:\n[center][color=lightgray]Common "
                              "Gear[/color]\n3 / 500");

    // A slot falling back closes the crucible; the count waits for it to open again.
    root.Slots["Ring"] = 1;
    scene.advance();
    EXPECT_EQ(menuEntry.text(), "???");
    EXPECT_FALSE(callout.visible());
    sell(4, 1);
    // Closing the crucible keeps the progress: the count stays at 3 and does not drop to 0.
    EXPECT_EQ(crucible.DemandCurrent, 3);
}

TEST_F(CrucibleTest, MeetingADemandMovesOnWithOneNotificationLineAndSound) {
    allImmaculate();
    scene.advance();
    const int popsBefore = pops();
    // 499 leaves the demand one short. The single call after it must advance the number and clear
    // the count at once, with no frame between.
    sell(4, 499);
    EXPECT_EQ(crucible.WhichDemand, 1);
    crucible.DemandUp(4);
    EXPECT_EQ(crucible.WhichDemand, 2);
    EXPECT_EQ(crucible.DemandCurrent, 0);
    EXPECT_EQ(pops() - popsBefore, 1);
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=orange]\nThe Crucible[/color]\nIs Pleased!");
    EXPECT_EQ(root.lootLog().text().count("The Crucible demands a new tier"), 1);
    EXPECT_TRUE(root.lootLog().text().endsWith(
        "\n[color=goldenrod]The Crucible demands a new tier[/color]"));
    EXPECT_EQ(sounds(), 1);

    // The Warbler's two extra offers of the same item meet the next demand's power.
    crucible.DemandCurrent = 499;
    // WhichDemand is turned back by hand and no frame follows, so DemandUp has to work out the
    // wanted power from it. The first of the three items completes the demand; the other two,
    // still of power 4, then meet a demand for 16 and must leave the count at 0.
    crucible.WhichDemand = 1;
    sell(4, 3);
    EXPECT_EQ(crucible.WhichDemand, 2);
    EXPECT_EQ(crucible.DemandCurrent, 0);
    EXPECT_EQ(crucible.DemandPower, 16);
}

TEST_F(CrucibleTest, TheCrucibleNotificationFollowsItsSwitchButTheLineAlwaysShows) {
    allImmaculate();
    // The switch silences the pop-up only. The log line does not depend on it.
    root.settings().CrucNotif = 0;
    scene.advance();
    const int popsBefore = pops();
    sell(4, 500);
    EXPECT_EQ(pops(), popsBefore);
    EXPECT_TRUE(root.lootLog().text().contains("The Crucible demands a new tier"));
}

TEST_F(CrucibleTest, TheTwelfthDemandOpensTheAscensionQuietly) {
    allImmaculate();
    crucible.WhichDemand = 12;
    // After WhichDemand is set by hand, a frame is needed for DemandMax to follow; without it the
    // sixty items below would be counted against the old target.
    scene.advance();
    EXPECT_EQ(crucible.DemandMax, 60);
    const int popsBefore = pops();
    const QString logBefore = root.lootLog().text();
    sell(kImmaculate, 60);
    // 13 is a resting state beyond the twelve demands. Reaching it unlocks the ascend button at
    // once, yet adds no pop-up, log line or sound.
    EXPECT_EQ(crucible.WhichDemand, 13);
    EXPECT_EQ(crucible.DemandCurrent, 0);
    EXPECT_FALSE(crucible.AscendButton->disabled());
    EXPECT_EQ(pops(), popsBefore);
    EXPECT_EQ(root.lootLog().text(), logBefore);
    EXPECT_EQ(sounds(), 0);

    scene.advance();
    EXPECT_EQ(crucible.DemandsMet->text(), "Demands Met: 12 / 12");
    EXPECT_EQ(callout.text(), "[center][font_size=30]Crucible:\nAscend");
    EXPECT_EQ(crucible.DemandName->text(), "[center][color=lightsteelblue]You Ascend[/color]");
    EXPECT_EQ(crucible.DemandCount->text(), "");
    // Larger than 32 bits can hold, so DemandMax needs a 64-bit type.
    EXPECT_EQ(crucible.DemandMax, 9999999999);

    // Resting at 13: no gear counts and nothing moves.
    for (qint64 power : {qint64(4), kImmaculate, qint64(67108864)})
        crucible.DemandUp(power);
    EXPECT_EQ(crucible.WhichDemand, 13);
    EXPECT_EQ(crucible.DemandCurrent, 0);

    // The ascend button only opens the confirmation.
    crucible.AscendButton->click();
    EXPECT_TRUE(crucible.AscendConfirm->visible());
    EXPECT_EQ(crucible.WhichDemand, 13);
}

TEST_F(CrucibleTest, EveryDemandTakesItsOwnPowerAndCount) {
    allImmaculate();
    const qint64 maxes[] = {500, 500, 500, 500, 500, 500, 350, 250, 200, 160, 120, 60};
    qint64 power = 4;
    // The power grows fourfold per demand: 4, 16, 64 and so on up to 16777216 at the twelfth. Each
    // round starts with a frame so that DemandMax belongs to the current demand when it is read.
    for (int which = 1; which <= 12; ++which, power *= 4) {
        scene.advance();
        ASSERT_EQ(crucible.WhichDemand, which);
        EXPECT_EQ(crucible.DemandMax, maxes[which - 1]);
        sell(power * 4, 1); // the next tier counts nothing
        EXPECT_EQ(crucible.DemandCurrent, 0);
        sell(power, int(maxes[which - 1]));
    }
    EXPECT_EQ(crucible.WhichDemand, 13);
    // Twelve demands were met but the last one is silent, which leaves eleven sounds.
    EXPECT_EQ(sounds(), 11);
}

// The caption copies the demand's name and target; on the first frame after a load it must
// already show them, not an empty name and the loaded 5000.
TEST(CrucibleLoad, TheFirstFrameAfterALoadShowsTheDemandAndItsTargetOf500) {
    // This test does without the fixture, because the record has to be complete before the scene
    // that loads it is built.
    QJsonObject record = account::newPlayerRecord();
    record["Username"] = "Ann";
    for (const char* slot : {"Helmet", "Chest", "Legs", "Gloves", "Boots", "Cape", "Ring",
                             "Necklace", "Sword", "Shield"})
        record[slot] = double(kImmaculate);
    record["DemandCurrent"] = 7;
    ASSERT_EQ(record["DemandMax"], QJsonValue(5000)); // as every record carries it
    testing_support::LoadScene s(record);
    EXPECT_EQ(s.root().crucible().DemandMax, 5000) << "loaded, not yet rewritten";
    // Exactly one frame: the crucible has to refresh its name and target before the caption copies
    // them. In the opposite order the caption would lag by a frame and this test would fail.
    s.loop.advance(1);
    auto& callout = s.find<engine::RichLabel>("Canvas/CharacterStats/CrucibleCallout");
    EXPECT_TRUE(callout.visible());
    EXPECT_EQ(callout.text(), "[center][font_size=30]Crucible:\n[center][color=lightgray]Common "
                              "Gear[/color]\n7 / 500");
}
