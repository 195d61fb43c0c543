/*
 * Runs the daily quest panel without a scene, on a clock set to a chosen day of January, and
 * follows it from its opening text through its rooms. The day decides at construction which quest
 * is shown, frames of the loop reveal the text, and presses of BeginButton move from room to room.
 * Each room change starts the reveal again from nothing.
 */
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "events/quest_daily.h"

#include <gtest/gtest.h>
#include <memory>

using events::DailyQuests;

namespace {

// The panel on its own, as a scene that shows it gets it, on the given day of January.
struct DailyQuest {
    engine::FrameLoop loop;
    engine::Rng rng{1};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    // Declared last, so it is destroyed first, while the loop, clock and other services it was
    // built with still exist.
    std::unique_ptr<DailyQuests> panel;

    // day has to be a real day of January, 1 to 31. The clock is set before the panel is made,
    // because the quest is already chosen when the constructor returns.
    explicit DailyQuest(int day) {
        clock.set(
            QDateTime(QDate(2027, 1, day), QTime(10, 0), QTimeZone::utc()).toSecsSinceEpoch());
        panel = std::make_unique<DailyQuests>(engine::Services{loop, rng, clock, platform});
    }
};

TEST(DailyQuestPanel, EighthDayShowsSnorgsSchemeWithItsRewardsTypingItself) {
    DailyQuest q(8);
    DailyQuests& p = *q.panel;
    // The index is one below the day here: the 8th gives 7.
    EXPECT_EQ(p.DailyQuest, 7);
    EXPECT_EQ(p.Title->text(), "[center][font_size=60]Snorg's Scheme");
    EXPECT_TRUE(p.Body->text().startsWith("[font_size=25]"));
    EXPECT_TRUE(p.Body->text().endsWith("\n[font_size=30][color=brown]Increased Wood[/color]"
                                        "\n[font_size=30][color=green]Increased Herbs[/color]"));
    EXPECT_TRUE(p.BeginButton->visible());

    // No frame has run yet. From here one character appears per frame, so ten frames show ten.
    EXPECT_EQ(p.Body->visibleCharacters(), 0);
    q.loop.advance(10);
    EXPECT_EQ(p.Body->visibleCharacters(), 10);
    EXPECT_EQ(p.EnergyLabel->text(), "Energy: 100");
    // Tags count as characters, and the reveal stops at the end of the text.
    q.loop.advance(int(p.Body->text().size()) + 20);
    EXPECT_EQ(p.Body->visibleCharacters(), p.Body->text().size());
}

TEST(DailyQuestPanel, BeginLeadsThroughTheTwoWrittenRoomsThenHides) {
    DailyQuest q(8);
    DailyQuests& p = *q.panel;
    // Part of the text must be showing before the press, or the zero checked afterwards wouldn't
    // prove that the reveal restarted.
    q.loop.advance(50);

    p.BeginButton->press();
    EXPECT_EQ(p.CurrentRoom, 1);
    EXPECT_EQ(p.BeginButton->text(), "To the Gastropalace!");
    EXPECT_EQ(p.Body->visibleCharacters(), 0);
    EXPECT_EQ(p.Body->scrollRequest(), 1);
    EXPECT_TRUE(p.Body->text().contains("council"));
    EXPECT_FALSE(p.Buttons->visible());

    q.loop.advance(30);
    // The second press leads to the last written room, where the Buttons group takes over from
    // BeginButton.
    p.BeginButton->press();
    EXPECT_FALSE(p.BeginButton->visible());
    EXPECT_TRUE(p.Buttons->visible());
    EXPECT_EQ(p.Body->visibleCharacters(), 0);
    EXPECT_TRUE(p.Body->text().contains("Giga-Snails"));
    const char* labels[] = {"Hide (AGI:25)\n\nPass: -5 Energy\nFail: -20 Energy",
                            "Fight (STR:25)\n\nPass: -10 Energy\nFail: -15 Energy",
                            "Disguise yourself\n\n(Giga-Snail shell)"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p.options[i]->visible());
        EXPECT_EQ(p.options[i]->text(), labels[i]);
    }
    // This room has three choices, so the fourth button stays hidden.
    EXPECT_FALSE(p.options[3]->visible());

    // The choices lead nowhere yet, and the energy never moves.
    const QString room = p.Body->text();
    // Includes the hidden fourth button, which must do nothing as well.
    for (events::QuestOptionButton* b : p.options)
        b->press();
    q.loop.advance(5);
    EXPECT_EQ(p.Body->text(), room);
    EXPECT_EQ(p.EnergyLabel->text(), "Energy: 100");
}

TEST(DailyQuestPanel, DaysWithoutAWrittenQuestOfferNothingToBegin) {
    // The two ends of the month and the two neighbours of the 8th, so a quest shifted by a day
    // would show up.
    for (int day : {1, 7, 9, 31}) {
        DailyQuest q(day);
        DailyQuests& p = *q.panel;
        EXPECT_EQ(p.today(), nullptr) << day;
        EXPECT_FALSE(p.BeginButton->visible()) << day;
        EXPECT_FALSE(p.Title->text().contains("Snorg")) << day;
        // press() is called although the button is hidden; with no quest for the day it must still
        // leave the room at 0.
        p.BeginButton->press();
        EXPECT_EQ(p.CurrentRoom, 0) << day;
        EXPECT_FALSE(p.Buttons->visible()) << day;
    }
}

} // namespace
