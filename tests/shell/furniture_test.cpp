#include "shell/screen_furniture.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

using namespace shell_test;

namespace {
const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

engine::Control* childOrNew(engine::Node* parent, const QString& name) {
    if (auto* found = parent->find<engine::Control>(name)) return found;
    return new engine::Control(name, parent);
}
} // namespace

TEST(CloseButton, ShutsThePetWindowsSendsThePanelOutAndLeavesTheMenuClosed) {
    TestScene s;
    engine::Control* description = childOrNew(&panel(s, "Pets"), "PetDescription");
    engine::Control* editor =
        childOrNew(childOrNew(&panel(s, "Pets"), "FavouritePets"), "EditFavourites");
    engine::Control* confirm = childOrNew(&panel(s, "Profile"), "ConfirmDetailChange");
    nav(s).opened = 1;
    nav(s).StoreButton->press();
    settle(s);
    for (engine::Control* c : {description, editor, confirm})
        c->show();
    button(s, "Canvas/Store/CloseButton").click();
    settle(s);
    for (engine::Control* c : {description, editor, confirm})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_EQ(panel(s, "Store").position(), kClosed);
    EXPECT_EQ(nav(s).opened, 0);
    EXPECT_TRUE(nav(s).MenuButton->visible());
}

TEST(CloseButton, WithNoPanelOpenStillLeavesEverythingOutAndTheMenuClosed) {
    TestScene s;
    // From the open menu as well as the closed one: the close never flips it open.
    for (bool menuOpen : {false, true}) {
        if (menuOpen) nav(s).toggle_menu();
        button(s, "Canvas/Bosses/CloseButton").click();
        settle(s);
        EXPECT_EQ(nav(s).opened, 0) << menuOpen;
        for (const char* name : {"Store", "Map", "Pets", "Bosses", "Settings"})
            EXPECT_EQ(panel(s, name).position(), kClosed) << name;
    }
}

TEST(CloseButton, EveryPanelHasOneAndABackdropThatTakesItsPresses) {
    TestScene s;
    for (const char* name :
         {"Store",    "Map",      "Pets",     "Town",        "Charms",        "Rituals",
          "Alchemy",  "Bosses",   "Crucible", "Bones",       "LeaderboardUI", "Steeds",
          "TheWheel", "Profile",  "Settings", "BattleArena", "Quests",        "PetDogs",
          "Defence",  "Dungeons", "Gathering"}) {
        // The settings panel has its own close instead.
        const char* close = name == std::string_view("Settings") ? "CloseSettings" : "CloseButton";
        EXPECT_NE(panel(s, name).find<engine::Button>(close), nullptr) << name;
        auto* eat = panel(s, name).find<engine::Control>("EatInputs");
        ASSERT_NE(eat, nullptr) << name;
        EXPECT_TRUE(eat->visible()) << name;
    }
}

TEST(Intro, FadesOutOverAbout200FramesOnceForTheScene) {
    TestScene s;
    auto& intro = s.find<shell::Intro>("Canvas/Intro");
    EXPECT_TRUE(intro.visible());
    EXPECT_EQ(intro.Fading, 0);
    EXPECT_DOUBLE_EQ(intro.alpha(), 1.0);
    s.advance(100);
    EXPECT_NEAR(intro.alpha(), 0.5, 0.001);
    s.advance(100);
    // Single-precision steps leave a sliver after 200; the 201st clears it.
    EXPECT_EQ(intro.Fading, 0);
    s.advance();
    EXPECT_EQ(intro.Fading, 1);
    const double clear = intro.alpha();
    EXPECT_LE(clear, 0);
    s.advance(600);
    EXPECT_EQ(intro.Fading, 1);
    EXPECT_EQ(intro.alpha(), clear);
    EXPECT_TRUE(intro.visible());
}

TEST(FpsCounter, ShowsTheFramesOfEachWholeSecond) {
    TestScene s;
    auto& counter = s.find<shell::FpsCounter>("Canvas/fpscounter");
    // Frames, then the clock turns to the next second; the count shows on the frame after.
    const auto second = [&](int frames) {
        s.advance(frames);
        s.clock().advance(1);
    };
    // The scene starts part-way into a second: that one is not shown.
    second(20);
    second(60);
    EXPECT_EQ(counter.text(), "");
    second(60);
    s.advance();
    EXPECT_EQ(counter.text(), "FPS: 60");
    // A slow machine, then a stall: 45 frames over three seconds.
    second(29);
    s.advance();
    EXPECT_EQ(counter.text(), "FPS: 30");
    s.advance(44);
    s.clock().advance(3);
    s.advance();
    EXPECT_EQ(counter.text(), "FPS: 15");
}
