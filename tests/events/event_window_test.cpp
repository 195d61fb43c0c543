// Events through the real window (offscreen): events asked for in quick succession all come
// to the player, one after the other, and each takes the option clicked on it.
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "events/random_event.h"
#include "window_fixture.h"

namespace {

class EventWindow : public testing_support::WindowFixture {
protected:
    void SetUp() override {
        // A timed event on screen, its story shown in full.
        showScene(QStringLiteral("random-event"));
        frames(12);
    }

    events::RandomEvent& event() { return game().randomEvent(); }
    QString log() { return game().lootLog().text(); }

    // Waits for the story to be told and the slide in to end, then clicks the option where
    // the player would.
    void answer(engine::Button* option) {
        for (int i = 0; i < 3000 && !option->visible(); ++i)
            frames(1);
        frames(12);
        clickOn(option);
        frames(2);
    }
};

} // namespace

TEST_F(EventWindow, EventsAskedForInQuickSuccessionAreEachAnsweredInTurn) {
    core::GameManager& g = game();
    ASSERT_EQ(event().EventRunning, 2);
    // A boss kill finds the tenth Celestial shard and, in the same frame, a pet hit brings
    // the Beast King, while the timed event still waits.
    g.CelestialQuest = 2;
    event().CelestialQuestFinish();
    g.BeastialQuest = 0;
    event().BeastialQuestStart();
    frames(1);
    const qsizetype rewards = log().count(" from a Random Event");

    answer(event().Option1);
    EXPECT_EQ(log().count(" from a Random Event"), rewards + 1) << "the timed event's reward";
    EXPECT_EQ(event().Title->text(), "[center][font_size=40][color=cyan]The Age Of Stars[/color]");

    answer(event().Option2);
    EXPECT_EQ(g.CelestialQuest, 3);
    EXPECT_EQ(g.CelestialMount, 1);
    EXPECT_EQ(event().Title->text(), "[center][font_size=40][color=green]The Beast King[/color]");

    answer(event().Option3);
    EXPECT_EQ(g.BeastialQuest, 1);
    EXPECT_TRUE(log().contains("The beasts will thank you."));
    frames(20);
    EXPECT_FALSE(event().eventShown());
    EXPECT_EQ(event().waitingEvents(), 0);
    EXPECT_FALSE(g.grindButton().disabled());
}
