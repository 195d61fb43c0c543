/*
 * Sends pop-ups through Notify and checks the notification's text and its play count. A kind is
 * shown while its own settings switch is on, and a call that is refused must leave both the text
 * and the count as they were.
 */
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "shell/settings.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

// The switches start switched on, so the first call shows without any setup.
TEST(Notify, EachKindShowsWhileItsSwitchIsOn) {
    struct Case {
        const char* kind;
        qint64 shell::Settings::*flag;
    };
    const Case cases[] = {
        {"Title", &shell::Settings::TitleNotif},   {"Pet", &shell::Settings::PetNotif},
        {"Tool", &shell::Settings::ToolNotif},     {"Shard", &shell::Settings::ShardNotif},
        {"Crucible", &shell::Settings::CrucNotif}, {"Trophy", &shell::Settings::TrophyNotif}};
    for (const Case& c : cases) {
        TestScene s;
        core::Notification& pop = s.root().notification();
        const QString text = QStringLiteral("[center][color=red]\n%1[/color]\nFound!").arg(c.kind);
        s.root().Notify(c.kind, text);
        EXPECT_EQ(pop.Text->text(), text) << c.kind;
        EXPECT_EQ(pop.plays(), 1) << c.kind;
        EXPECT_EQ(pop.animation(), "In");

        // The member pointer in the row picks the switch, so one loop covers the kinds.
        s.root().settings().*c.flag = 0;
        s.root().Notify(c.kind, "[center]other");
        EXPECT_EQ(pop.Text->text(), text) << c.kind;
        EXPECT_EQ(pop.plays(), 1) << c.kind;
    }
}

// The title is still counted and logged with its switch off, and the Pet pop-up afterwards shows
// that the other kinds keep working.
TEST(Notify, TitleSwitchOffHidesOnlyThePopUp) {
    TestScene s;
    s.root().settings().TitleNotif = 0;
    for (auto& slot : s.root().Slots)
        slot.second = 4;
    s.root().CheckGearTitle(); // all ten slots Common: "The Traveller"
    EXPECT_EQ(s.root().Titles.value("The Traveller"), 1);
    EXPECT_TRUE(s.root().lootLog().text().contains("\nGained [color="));
    EXPECT_EQ(s.root().notification().plays(), 0);
    s.root().Notify("Pet", "[center][color=cornflowerblue]\nTimberwolf[/color]\nPet Earned!");
    EXPECT_EQ(s.root().notification().plays(), 1);
}

// A new call replaces the text at once and plays again; nothing is queued behind the first.
TEST(Notify, UnknownKindDoesNothingAndTheLastCallWins) {
    TestScene s;
    core::Notification& pop = s.root().notification();
    s.root().Notify("Boss", "[center]x");
    EXPECT_EQ(pop.plays(), 0);
    EXPECT_EQ(pop.Text->text(), "");
    s.root().Notify("Pet", "first");
    s.root().Notify("Title", "second");
    EXPECT_EQ(pop.Text->text(), "second");
    EXPECT_EQ(pop.plays(), 2);
}
