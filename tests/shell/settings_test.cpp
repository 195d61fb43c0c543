/*
 * Runs the settings panel inside a full TestScene and checks that its tick boxes, its aspect
 * choice and its inner pages agree with the flags behind them. A test reaches a control by its
 * scene path or through the panel's own fields, acts on it, then reads the flag or the visible
 * state. Loaded values are imitated by the beforeStartUp hook, which writes flags before the scene
 * starts, so the start-up code has to carry them into the boxes. Writing a flag after the scene is
 * built would not exercise that path.
 */
#include "core/game_manager.h"
#include "core/loot_log_filtering.h"
#include "core/sound_player.h"
#include "engine/check_box.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {
// Returns a copy, but its box and flag still point into the scene, so use it only while the scene
// lives. An unknown flag name throws, which fails the test with the name in the message.
shell::Settings::Switch switchOf(TestScene& s, const QString& flag) {
    for (const auto& sw : s.root().settings().switches())
        if (sw.flagName == flag) return sw;
    throw std::runtime_error("no switch " + flag.toStdString());
}
} // namespace

TEST(Settings, NineteenSwitchesStartTickedWithTheirFlagsAtOne) {
    TestScene s;
    const auto& switches = s.root().settings().switches();
    ASSERT_EQ(switches.size(), 19);
    for (const auto& sw : switches) {
        EXPECT_TRUE(sw.box->checked()) << sw.flagName.toStdString();
        EXPECT_EQ(*sw.flag, 1) << sw.flagName.toStdString();
    }
    // The box's node name and its flag's name need not match: the ToolSound box drives
    // BonesParticles. Comparing addresses proves the pairing, which a comparison of tick states
    // could not, since every box starts ticked.
    EXPECT_EQ(&s.find<engine::CheckBox>("Canvas/Settings/VisualsContainer/ToolSound"),
              switchOf(s, "BonesParticles").box);
    EXPECT_EQ(&s.find<engine::CheckBox>("Canvas/Settings/AudioContainer/GearUpgradeSound"),
              switchOf(s, "GearSound").box);
}

TEST(Settings, ZeroFlagsLoadIntoClearedBoxesAndStayZero) {
    // Every switch loaded as 0, whatever its style: the box is cleared, the flag stays 0.
    TestScene s({.beforeStartUp = [](TestScene& t) {
        for (const auto& sw : t.root().settings().switches())
            *sw.flag = 0;
    }});
    for (const auto& sw : s.root().settings().switches()) {
        EXPECT_FALSE(sw.box->checked()) << sw.flagName.toStdString();
        EXPECT_EQ(*sw.flag, 0) << sw.flagName.toStdString();
    }
}

TEST(Settings, FlipBoxLoadedAtZeroTracksTwoClicks) {
    // Starting from 0, the flag has to go 0, 1, 0 over two clicks, in step with the tick. A flag
    // that started out of step with its box would stay inverted from then on.
    TestScene s({.beforeStartUp = [](TestScene& t) { t.root().settings().GearVib = 0; }});
    auto& box = s.find<engine::CheckBox>("Canvas/Settings/VibContainer/GearUpgradeVib");
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(s.root().settings().GearVib, 0);
    box.click();
    EXPECT_EQ(s.root().settings().GearVib, 1);
    box.click();
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(s.root().settings().GearVib, 0);
}

TEST(Settings, GearSoundLoadedAtZeroAndTickedAgain) {
    // This flag lives on the root, not on the settings panel, though its box stands among the
    // panel's other boxes.
    TestScene s({.beforeStartUp = [](TestScene& t) { t.root().GearSound = 0; }});
    auto& box = s.find<engine::CheckBox>("Canvas/Settings/AudioContainer/GearUpgradeSound");
    EXPECT_FALSE(box.checked());
    box.click();
    EXPECT_EQ(s.root().GearSound, 1);
}

TEST(Settings, CopyBoxFollowsItsTick) {
    TestScene s;
    auto& box = s.find<engine::CheckBox>("Canvas/Settings/NotifContainer/TrophyNotif");
    box.click();
    EXPECT_EQ(s.root().settings().TrophyNotif, 0);
    // The box is already clear here, so a handler that ran on every call and flipped the flag
    // would leave 1.
    box.setChecked(false); // no change, no toggle
    EXPECT_EQ(s.root().settings().TrophyNotif, 0);
    box.click();
    EXPECT_EQ(s.root().settings().TrophyNotif, 1);
}

TEST(Settings, AspectPickSetsTheFlagAndTheWindowAtOnce) {
    TestScene s;
    QList<int> applied;
    // Installed once the scene is running, so the list holds only what the pick itself causes.
    // Comparing the whole list also catches a second call.
    s.root().settings().setWindowAspect([&](int mode) { applied.append(mode); });
    s.find<shell::OptionButton>("Canvas/Settings/OptionButton").select(2);
    EXPECT_EQ(s.root().settings().Aspect, 2);
    EXPECT_EQ(applied, QList<int>{2});
}

TEST(Settings, LoadedAspectReachesTheWindowAndTheChoiceAtStart) {
    // Declared before the scene, so it is destroyed after it: the callback kept by the settings
    // refers to this list.
    QList<int> applied;
    TestScene s({.beforeStartUp = [&](TestScene& t) {
        // The callback has to be in place before start-up, because the loaded aspect is passed on
        // during it. The list then holds a single 2.
        t.root().settings().setWindowAspect([&](int mode) { applied.append(mode); });
        t.root().settings().Aspect = 2;
    }});
    EXPECT_EQ(applied, QList<int>{2});
    EXPECT_EQ(s.root().settings().AspectOption->selected(), 2);
}

TEST(Settings, ItsCloseSendsThePanelOutAndLeavesTheMenuClosed) {
    TestScene s;
    s.rng().fallBackTo(7); // the other panels' timers draw as the frames run
    auto& nav = s.find<shell::Navigation>("Canvas/Navigation");
    nav.toggle_menu();
    nav.SettingsButton->click();
    s.advance(12);
    shell::Settings& settings = s.root().settings();
    // Without this check a panel that never slid in could satisfy the closed position below.
    ASSERT_EQ(settings.position(), shell::Navigation::kPanelOpen);
    settings.CloseSettings->click();
    s.advance(12);
    EXPECT_EQ(settings.position(), shell::Navigation::kPanelClosed);
    EXPECT_EQ(nav.opened, 0);
}

TEST(Settings, LootLogFilterPageOpensAndCloses) {
    TestScene s;
    shell::Settings& settings = s.root().settings();
    EXPECT_FALSE(settings.LootLogFiltering->visible());
    settings.LootLogSettings->click();
    EXPECT_TRUE(settings.LootLogFiltering->visible());
    settings.LootLogFiltering->Close->click();
    EXPECT_FALSE(settings.LootLogFiltering->visible());
}

// The single button hides itself and uncovers the extras. After that the video box and the video
// button both control the picture and its backdrop.
TEST(Settings, EasterEggsRevealVideoAndMusic) {
    TestScene s;
    shell::Settings& settings = s.root().settings();
    EXPECT_FALSE(settings.EasterEggsContainer->visible());
    settings.Button->click();
    EXPECT_FALSE(settings.Button->visible());
    EXPECT_TRUE(settings.EasterEggsLabel->visible());
    EXPECT_TRUE(settings.EasterEggsContainer->visible());

    auto& pedro = s.find<engine::Control>("Canvas/Pedro");
    auto& backdrop = s.find<engine::Control>("Canvas/PedroBackground");
    settings.PedroVideo->click();
    EXPECT_TRUE(pedro.visible());
    EXPECT_TRUE(backdrop.visible());
    // The button hides the picture but leaves the box ticked. That is why, after a second press
    // shows the picture again, the next click on the box clears it and hides the picture instead
    // of showing it.
    settings.PedroVideoButton->click();
    EXPECT_FALSE(pedro.visible());
    EXPECT_FALSE(backdrop.visible());
    settings.PedroVideoButton->click();
    EXPECT_TRUE(pedro.visible());
    settings.PedroVideo->click(); // cleared
    EXPECT_FALSE(pedro.visible());

    auto& music = s.find<core::MusicPlayer>("PedroMusic");
    settings.PedroAudio->click();
    EXPECT_TRUE(music.playing());
    settings.PedroAudio->click();
    EXPECT_FALSE(music.playing());
}
