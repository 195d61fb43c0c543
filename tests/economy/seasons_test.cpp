// The seasons element: the month's wheel and decorations, the menu entry's name, the
// launch-month title and the decoration parts the settings hide.
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "engine/button.h"
#include "shell/settings.h"
#include "wheel_scene.h"

#include <gtest/gtest.h>

using testing_support::sceneIn;
using testing_support::TestScene;

namespace {
// Node names under Canvas/Seasonal. Each month is checked against the whole list, so a decoration
// left on from another season fails too.
const char* const kGroups[] = {"Easter", "Pride", "Birthday", "Halloween", "Christmas", "Chinese"};
}

TEST(Seasons, TheMonthSelectsTheWheelTheDecorationAndTheEntrysName) {
    struct Case {
        const char* month;
        const char* event;
        const char* group; // "" for none
        const char* entry;
    };
    // Event and group are separate columns because they can differ, as in "Chinese NY" and
    // "Chinese". The month is matched exactly: "october" and an empty month both fall back to no
    // event and the plain wheel.
    const Case cases[] = {
        {"April", "Easter", "Easter", "Easter Event"},
        {"June", "Pride", "Pride", "Pride Event"},
        {"August", "Birthday", "Birthday", "Birthday Event"},
        {"October", "Halloween", "Halloween", "Halloween Event"},
        {"December", "Christmas", "Christmas", "Christmas"},
        {"February", "Chinese NY", "Chinese", "Chinese NY"},
        {"January", "None", "", "The Wheel"},
        {"March", "None", "", "The Wheel"},
        {"November", "None", "", "The Wheel"},
        {"october", "None", "", "The Wheel"},
        {"", "None", "", "The Wheel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        auto scene = sceneIn("2025", c.month);
        economy::TheWheel& wheel = scene->root().theWheel();
        EXPECT_EQ(wheel.seasonal().Event, c.event);
        // An empty group equals none of the names, so in a month without an event all six must be
        // hidden.
        for (const char* g : kGroups)
            EXPECT_EQ(
                scene->find<engine::Control>(QStringLiteral("Canvas/Seasonal/") + g).visible(),
                QLatin1String(g) == QLatin1String(c.group))
                << g;
        auto& entry = scene->find<engine::Button>("Canvas/Navigation/VboxLeft2/SeasonalButton");
        EXPECT_EQ(entry.text(), c.entry);
        EXPECT_EQ(entry.icon(), QLatin1String(c.month) == QLatin1String("December")
                                    ? "assets/seasonal/christmas/gift.png"
                                    : "");
        EXPECT_TRUE(wheel.SwitchWheelButton->visible());
    }
}

TEST(Seasons, TheLaunchMonthsGrantTheFounderTitleOnTheFirstFrame) {
    struct Case {
        const char* year;
        const char* month;
        qint64 granted;
    };
    // Year and month both have to match: July 2025 has the right month in the wrong year, June
    // 2024 the reverse.
    const Case cases[] = {
        {"2024", "July", 1}, {"2024", "August", 1}, {"2025", "July", 0}, {"2024", "June", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.month);
        auto scene = sceneIn(c.year, c.month);
        core::GameManager& root = scene->root();
        // Counted before the frame that grants the title. The count must not move, because this
        // title is announced in the loot log and not by a notification.
        const int plays = root.notification().plays();
        scene->advance(1);
        EXPECT_EQ(root.Titles.value("The Founder"), c.granted);
        EXPECT_EQ(root.lootLog().text().contains(
                      "\nEarned [color=lightsteelblue]The Founder[/color] Title for logging in "
                      "during launch month!"),
                  c.granted == 1);
        EXPECT_EQ(root.notification().plays(), plays);
    }
    auto august = sceneIn("2024", "August");
    EXPECT_EQ(august->root().theWheel().seasonal().Event, "Birthday");
}

TEST(Seasons, TheFounderTitleIsGrantedSilentlyUnderItsFilterAndNeverTwice) {
    auto scene = sceneIn("2024", "July");
    core::GameManager& root = scene->root();
    // The filter has to be off before the first frame, since that frame makes the grant. It
    // silences the log line but not the title itself.
    root.lootLogFiltering().GainTitle = 0;
    scene->advance(1);
    EXPECT_EQ(root.Titles.value("The Founder"), 1);
    EXPECT_FALSE(root.lootLog().text().contains("Founder"));
    EXPECT_EQ(root.theWheel().seasonal().HoldFounder, 0);

    TestScene::Options owned;
    // The title must be in place before start-up, together with a launch-month record. The date
    // alone would earn it, so the missing log line shows that an owned title blocks the grant.
    owned.beforeStartUp = [](TestScene& s) {
        s.root().theWheel().seasonal().WorldRecord =
            QJsonObject{{"year", "2024"}, {"month", "July"}};
        s.root().Titles["The Founder"] = 1;
    };
    TestScene again(owned);
    again.advance(3);
    EXPECT_FALSE(again.root().lootLog().text().contains("Founder"));
}

TEST(Seasons, DecorationPartsHideByTheirSettingAndStayHidden) {
    auto scene = sceneIn("2025", "December");
    scene->rng().fallBackTo(7);
    core::GameManager& root = scene->root();
    auto& backdrop = scene->find<engine::Control>("Canvas/Seasonal/Christmas/Backdrop");
    auto& particles = scene->find<engine::Control>("Canvas/Seasonal/Christmas/Particles");
    scene->advance(1);
    EXPECT_TRUE(backdrop.visible());
    EXPECT_TRUE(particles.visible());

    // The settings are read on a frame, so each change is followed by an advance. EventParts hides
    // the particles alone and EventBG the backdrop alone.
    root.settings().EventParts = 0;
    scene->advance(1);
    EXPECT_FALSE(particles.visible());
    EXPECT_TRUE(backdrop.visible());
    // Turning a setting back on doesn't bring its part back: the hiding goes one way within a
    // running scene.
    root.settings().EventParts = 1;
    root.settings().EventBG = 0;
    scene->advance(1);
    EXPECT_FALSE(particles.visible());
    EXPECT_FALSE(backdrop.visible());
    root.settings().EventBG = 1;
    scene->advance(5);
    EXPECT_FALSE(backdrop.visible());
}
