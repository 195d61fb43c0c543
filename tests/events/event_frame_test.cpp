#include "core/sound_player.h"
#include "economy/wheel.h"
#include "engine/platform.h"
#include "event_fixture.h"
#include "shell/settings.h"

using events::RandomEvent;

namespace {

using EventFrame = EventTest;

TEST_F(EventFrame, TimedEventTypesWaitsAndAutoPicksItsPreRolledOption) {
    const qint64 gold = root.Gold;
    openTimed(2, 2); // the fountain, auto-picking its gold
    const double townLeft = root.townTimer().timeLeft();
    EXPECT_EQ(event.Title->text(),
              "[center][font_size=45][color=brown]The Fountain Of Power[/color]");
    EXPECT_EQ(event.EventRunning, 1);
    EXPECT_TRUE(event.SkipButton->visible());
    EXPECT_FALSE(event.AutoPickText->visible());
    EXPECT_EQ(event.AutoPickText->text(),
              "[center][font_size=25]Auto-Selecting Option 2 when bar empties");
    EXPECT_EQ(scene.platform().vibrations, QList<int>{200});
    EXPECT_EQ(scene.platform().sounds.count("random_event"), 1);
    EXPECT_TRUE(root.grindButton().disabled());
    EXPECT_TRUE(root.grindButton2().disabled());
    EXPECT_EQ(event.Body->visibleCharacters(), 0);

    // Typing: one character a frame, options hidden; the panel slides in meanwhile.
    scene.advance(10);
    EXPECT_EQ(event.Body->visibleCharacters(), 10);
    EXPECT_FALSE(event.Option1->visible());
    EXPECT_TRUE(event.eventShown());
    EXPECT_DOUBLE_EQ(root.townTimer().timeLeft(), townLeft);

    typeStory();
    EXPECT_EQ(event.EventRunning, 2);
    EXPECT_FALSE(event.SkipButton->visible());
    EXPECT_TRUE(event.Option1->visible() && event.Option2->visible() && event.Option3->visible());
    EXPECT_TRUE(event.AutoPickText->visible() && event.AutoPickBar->visible());
    EXPECT_TRUE(event.PauseButton->visible());
    // Typing ate into the auto-pick: the bar starts from what was left.
    EXPECT_LT(event.AutoPickBar->maxValue(), RandomEvent::kAutoPickSeconds);
    // The panel's update runs before the timers in a frame.
    EXPECT_NEAR(event.AutoPickBar->value(), event.RandomEventDespawn->timeLeft(), 1.0 / 60 + 1e-9);

    runUpTo(*event.RandomEventDespawn);
    rng.expect(300, 1800, 777);
    scene.advance();
    EXPECT_EQ(root.Gold, gold + root.Power * 500);
    EXPECT_EQ(event.position(), RandomEvent::kParked);
    EXPECT_EQ(event.EventRunning, 0);
    EXPECT_FALSE(event.AutoPickBar->visible() || event.PauseButton->visible());
    EXPECT_TRUE(event.Body->text().isEmpty());
    EXPECT_FALSE(root.grindButton().disabled() || root.grindButton2().disabled());
    // The event's hold is gone; the town stays held only while it has no name.
    EXPECT_FALSE(root.holds().holds(core::HoldOwner::RandomEvent, core::Held::TownTimer));
    EXPECT_TRUE(root.holds().holds(core::HoldOwner::NamelessTown, core::Held::TownTimer));
    EXPECT_DOUBLE_EQ(event.RandomEventTimer->waitTime(), 777);
    EXPECT_TRUE(event.RandomEventTimer->running());
    rng.expectAllUsed();
}

TEST_F(EventFrame, QuietSettingsNeitherVibrateNorSound) {
    root.settings().RandomEventVib = 0;
    root.RandomEventSound = 0;
    openTimed(1, 0);
    EXPECT_TRUE(scene.platform().vibrations.isEmpty());
    EXPECT_EQ(scene.platform().sounds.count("random_event"), 0);
}

TEST(EventPick, RangeGrowsWithDungeonOffersAndTheOmenChain) {
    struct Case {
        qint64 gear, voidOpen, omenQuest, last;
        const char* titleOfLast;
    };
    const Case cases[] = {
        {1, 0, 0, 15, "The Infinite Nothing"},
        {1, 1, 0, 16, "The Prophecised Rider"},
        {1, 1, 1, 15, "The Infinite Nothing"},
        {1, 1, 3, 15, "The Infinite Nothing"},
        // A key offer reaches index 16 even before the Void; past the Omen start it is cards.
        {4096, 0, 0, 17, "The Unending Stairs"},
        {4096, 1, 1, 17, "The Unending Stairs"},
        {16384, 0, 0, 18, "The Palace Of Malice"},
        {65536, 0, 0, 19, "The End Of It All"},
        {262144, 0, 0, 20, "The Queen's Gambit"},
        {1048576, 0, 0, 21, "The Bubonic Wave"},
        {4194304, 1, 0, 22, "Rise Of The Ancients"},
    };
    for (const Case& c : cases) {
        EventScene t;
        for (auto& slot : t.root.Slots)
            slot.second = c.gear;
        t.root.Void = c.voidOpen;
        t.root.OmenQuest = c.omenQuest;
        t.scene.advance(); // the dungeon list shows the offers the gear reaches
        t.openTimed(1, c.last, c.last);
        EXPECT_TRUE(t.event.Title->text().contains(c.titleOfLast)) << c.gear << ' ' << c.last;
        t.rng.expectAllUsed();
    }
}

TEST_F(EventFrame, IndexSixteenIsTheOmenStartOnlyBeforeTheChainBegins) {
    for (auto& slot : root.Slots)
        slot.second = 4096;
    root.OmenQuest = 1;
    scene.advance();
    openTimed(1, 16, 17);
    EXPECT_EQ(event.Title->text(), "[center][font_size=60][color=brown]A Game Of Cards[/color]");
    EXPECT_EQ(root.OmenQuest, 1);
}

TEST_F(EventFrame, AllShardsFoundForceTheOmenFinishWithoutAnIndexDraw) {
    root.OmenQuest = 2;
    rng.expect(1, 3, 3);
    expireEventTimer();
    EXPECT_EQ(event.Title->text(),
              "[center][font_size=40][color=red]The Hooves Of Damnation[/color]");
    EXPECT_EQ(root.OmenMount, 1);
    EXPECT_EQ(event.Option3Resource, "OmenMount");
    rng.expectAllUsed();
}

TEST_F(EventFrame, PenguinBoostDrawnAtEachTimedOpening) {
    root.ActivePet = "Penguin";
    const qint64 power = root.Power;
    // 5 x the base multiplier 10: draws up to 50 double the rewards.
    rng.expect(1, 3, 1).expect(0, 99, 50).expect(-7, 15, 2);
    expireEventTimer();
    EXPECT_EQ(event.PenguinBoost, 2);
    EXPECT_DOUBLE_EQ(event.Option1Amount, double(power) * 1000);
    EXPECT_TRUE(log().endsWith("\nPenguin doubles your rewards!"));

    rng.expect(300, 1800, 600);
    event._on_option_2_pressed();
    rng.expect(1, 3, 1).expect(0, 99, 51).expect(-7, 15, 2);
    expireEventTimer();
    EXPECT_EQ(event.PenguinBoost, 1);
    EXPECT_DOUBLE_EQ(event.Option1Amount, double(power) * 500);

    // Any other pet: no draw, no boost.
    rng.expect(300, 1800, 600);
    event._on_option_2_pressed();
    root.ActivePet = "Toad";
    openTimed(1, 2);
    EXPECT_EQ(event.PenguinBoost, 1);
    rng.expectAllUsed();
}

TEST_F(EventFrame, SkipRevealsAtOnceAndPauseWaitsForThePlayer) {
    openTimed(3, 0);
    scene.advance(3);
    event.SkipButton->click();
    EXPECT_FALSE(event.SkipButton->visible());
    scene.advance();
    EXPECT_TRUE(event.Option1->visible());
    EXPECT_EQ(event.EventRunning, 2);

    event.PauseButton->click();
    EXPECT_TRUE(event.PauseButton->disabled());
    EXPECT_EQ(event.PauseButton->text(), "Timer Paused");
    EXPECT_EQ(event.AutoPickText->text(),
              "[center][font_size=25]Timer paused. Manually select option.");
    scene.advance();
    const double bar = event.AutoPickBar->value();
    scene.loop().advanceSeconds(RandomEvent::kAutoPickSeconds * 2);
    EXPECT_TRUE(event.eventShown());
    EXPECT_DOUBLE_EQ(event.AutoPickBar->value(), bar);

    rng.expect(300, 1800, 900);
    event.Option2->click();
    EXPECT_FALSE(event.eventShown());
    EXPECT_FALSE(event.PauseButton->disabled());
    EXPECT_EQ(event.PauseButton->text(), "Pause Timer");
    // The next timed event's auto-pick runs again.
    openTimed(1, 0);
    EXPECT_FALSE(event.RandomEventDespawn->paused());
    rng.expectAllUsed();
}

TEST_F(EventFrame, AutoPickRunningOutWhileTypingPressesTheOptionThen) {
    event.RandomEventDespawn->setWaitTime(0.5);
    openTimed(3, 0); // the card game; option 3 pays ore
    const qint64 ore = root.Ore;
    runUpTo(*event.RandomEventDespawn);
    EXPECT_EQ(event.EventRunning, 1);
    rng.expect(300, 1800, 400);
    scene.advance();
    EXPECT_EQ(root.Ore, ore + root.Power * 500);
    EXPECT_FALSE(event.eventShown());
    rng.expectAllUsed();
}

TEST_F(EventFrame, OptionTakenDuringTheSlideInStillParksThePanel) {
    openTimed(1, 0);
    scene.advance(2);
    rng.expect(300, 1800, 400);
    event._on_option_2_pressed();
    scene.advance(20);
    EXPECT_EQ(event.position(), RandomEvent::kParked);
}

TEST_F(EventFrame, QuestEventFromElsewhereWaitsForThePlayerAndKeepsTheTimer) {
    root.BeastialQuest = 0;
    const double left = event.RandomEventTimer->timeLeft();
    event.BeastialQuestStart();
    EXPECT_EQ(root.BeastialQuest, 1);
    scene.advance(2000);
    EXPECT_FALSE(event.SkipButton->visible());
    EXPECT_FALSE(event.AutoPickBar->visible() || event.PauseButton->visible());
    EXPECT_TRUE(event.Option1->visible());
    EXPECT_EQ(event.Option1->text(), "I will find creatures");
    EXPECT_NEAR(event.RandomEventTimer->timeLeft(), left - 2000.0 / 60, 1e-6);

    // The event timer runs out while the quest event waits: the quest event stays.
    expireEventTimer();
    EXPECT_EQ(event.Title->text(), "[center][font_size=40][color=green]The Beast King[/color]");

    rng.expect(300, 1800, 500).expect(0, 1250, 9);
    event.Option1->click();
    EXPECT_TRUE(log().contains("The beasts will thank you."));
    EXPECT_TRUE(event.RandomEventTimer->running());
    rng.expectAllUsed();
}

TEST_F(EventFrame, QuestEventAskedForOverATimedEventWaitsItsTurn) {
    const qint64 gold = root.Gold;
    openTimed(2, 2); // the fountain, auto-picking its gold
    typeStory();
    event.CelestialQuestFinish();
    // The mount stands from the ask; the timed event keeps the panel and its auto-pick.
    EXPECT_EQ(root.CelestialMount, 1);
    EXPECT_EQ(event.waitingEvents(), 1);
    EXPECT_EQ(event.Title->text(),
              "[center][font_size=45][color=brown]The Fountain Of Power[/color]");
    EXPECT_EQ(event.EventRunning, 2);
    EXPECT_TRUE(event.RandomEventDespawn->running());

    runUpTo(*event.RandomEventDespawn);
    rng.expect(300, 1800, 500);
    scene.advance();
    EXPECT_EQ(root.Gold, gold + root.Power * 500);
    // The Celestial finish comes in as the fountain goes, with no auto-pick of its own.
    EXPECT_EQ(event.waitingEvents(), 0);
    EXPECT_EQ(event.Title->text(), "[center][font_size=40][color=cyan]The Age Of Stars[/color]");
    EXPECT_EQ(event.EventRunning, 0);
    EXPECT_FALSE(event.RandomEventDespawn->running());
    EXPECT_TRUE(root.grindButton().disabled());
    EXPECT_TRUE(root.townTimer().paused());
    EXPECT_FALSE(event.Option3->visible());
    typeStory();
    EXPECT_FALSE(event.AutoPickBar->visible() || event.PauseButton->visible());
    scene.loop().advanceSeconds(RandomEvent::kAutoPickSeconds + 1);
    EXPECT_TRUE(event.eventShown());

    rng.expect(300, 1800, 600);
    event.Option3->click();
    EXPECT_EQ(root.CelestialQuest, 3);
    EXPECT_FALSE(event.eventShown());
    EXPECT_FALSE(root.grindButton().disabled());
    EXPECT_DOUBLE_EQ(event.RandomEventTimer->waitTime(), 600);
    rng.expectAllUsed();
}

TEST_F(EventFrame, QuestEventsMeetingAreAnsweredFirstInFirstOut) {
    root.CelestialQuest = 2;
    root.BeastialQuest = 0;
    event.CelestialQuestFinish();
    typeStory();
    event.BeastialQuestStart();
    event.RadiantQuestFinish();
    EXPECT_EQ(root.BeastialQuest, 1);
    EXPECT_EQ(root.RadiantMount, 1);
    EXPECT_EQ(event.waitingEvents(), 2);

    // Both presses land in one frame: the second cannot answer the event that just came in.
    rng.expect(300, 1800, 500).expect(0, 1250, 9);
    event.Option1->click();
    event.Option1->click();
    EXPECT_EQ(root.CelestialQuest, 3);
    EXPECT_EQ(event.Title->text(), "[center][font_size=40][color=green]The Beast King[/color]");
    EXPECT_FALSE(log().contains("The beasts will thank you."));

    typeStory();
    rng.expect(300, 1800, 500);
    event.Option2->click();
    EXPECT_TRUE(log().contains("The beasts will thank you."));
    EXPECT_EQ(event.Title->text(), "[center][font_size=40][color=yellow]The Judging Light[/color]");
    typeStory();
    rng.expect(300, 1800, 500);
    event.Option2->click();
    EXPECT_TRUE(log().endsWith("[color=yellow]Gained the Radiant Steed[/color][/pulse]"));
    EXPECT_FALSE(event.eventShown());
    // The last event gave up its hold; the town itself stays held while it has no name.
    EXPECT_FALSE(root.holds().holds(core::HoldOwner::RandomEvent, core::Held::TownTimer));
    rng.expectAllUsed();
}

TEST_F(EventFrame, AClosedEventsOptionsTakeNoMorePresses) {
    // Before the first event the options hold no event's kinds: the first option's amount
    // 0 there would read as the Omen start's mark.
    event.Option1->click();
    EXPECT_EQ(root.OmenQuest, 0);
    EXPECT_FALSE(log().contains("PROPHECY"));

    openTimed(1, 2); // the fountain: wood, gold, mana
    typeStory();
    const qint64 gold = root.Gold;
    const qint64 mana = root.Mana;
    // Two presses in one frame with nothing waiting behind the event: one reward.
    rng.expect(300, 1800, 500);
    event.Option2->click();
    event.Option2->click();
    EXPECT_EQ(root.Gold, gold + root.Power * 500);
    // Nor do the parked panel's options answer later on.
    scene.advance(3);
    EXPECT_FALSE(event.Option1->visible() || event.Option2->visible() || event.Option3->visible());
    event.Option3->click();
    EXPECT_EQ(root.Gold, gold + root.Power * 500);
    EXPECT_EQ(root.Mana, mana);
    EXPECT_DOUBLE_EQ(event.RandomEventTimer->waitTime(), 500);
    rng.expectAllUsed();

    // The next event shows its options once its story is typed.
    openTimed(1, 2);
    typeStory();
    EXPECT_TRUE(event.Option1->visible() && event.Option2->visible() && event.Option3->visible());
}

TEST_F(EventFrame, AStartTakenLateNeverSetsItsChainBack) {
    // The Radiant start waits for the player while the grinder gathers on: the tenth shard
    // moves the chain to 2 and asks for the finish behind it.
    event.RadiantQuestStart();
    root.RadiantShards = 10;
    root.RadiantQuest = 2;
    event.RadiantQuestFinish();
    typeStory();
    rng.expect(300, 1800, 500).expect(0, 1250, 9);
    event.Option1->click();
    EXPECT_EQ(root.RadiantQuest, 2);
    EXPECT_TRUE(log().contains("The light will judge you."));
    typeStory();
    rng.expect(300, 1800, 500);
    event.Option2->click();
    EXPECT_EQ(root.RadiantQuest, 2);
    EXPECT_EQ(root.RadiantMount, 1);

    // The Omen start, paused, while the thirteenth shard turns up in the Void.
    root.Void = 1;
    openTimed(1, 16, 16);
    typeStory();
    event.PauseButton->click();
    root.OmenShards = 13;
    root.OmenQuest = 2;
    rng.expect(300, 1800, 500);
    event.Option2->click();
    EXPECT_TRUE(log().contains("A PROPHECY HAS BEEN SET IN MOTION."));
    EXPECT_EQ(root.OmenQuest, 2);
    // So the next timed event is the finish, with no further shard needed.
    rng.expect(1, 3, 1);
    expireEventTimer();
    EXPECT_EQ(event.Title->text(),
              "[center][font_size=40][color=red]The Hooves Of Damnation[/color]");
    rng.expectAllUsed();
}

TEST_F(EventFrame, TheSameEventAskedForAgainIsOneOffer) {
    root.BeastialQuest = 1;
    event.BeastialQuestFinish();
    event.CelestialQuestStart();
    event.BeastialQuestFinish(); // a later pet hit while the finish still waits
    event.CelestialQuestStart();
    EXPECT_EQ(event.waitingEvents(), 1);
}

TEST_F(EventFrame, LostCelestialFinishComesBackOnTheNextTimedOpening) {
    root.CelestialQuest = 2;
    root.CelestialMount = 0;
    rng.expect(1, 3, 1);
    expireEventTimer();
    EXPECT_EQ(event.Title->text(), "[center][font_size=40][color=cyan]The Age Of Stars[/color]");
    EXPECT_EQ(root.CelestialMount, 1);
    EXPECT_EQ(event.EventRunning, 1);
    runUpTo(*event.RandomEventDespawn);
    rng.expect(300, 1800, 500).expect(0, 1250, 9);
    scene.advance();
    EXPECT_EQ(root.CelestialQuest, 3);

    // The Omen finish still comes first.
    closeEvent();
    root.CelestialQuest = 2;
    root.OmenQuest = 2;
    rng.expect(1, 3, 1);
    expireEventTimer();
    EXPECT_EQ(event.Title->text(),
              "[center][font_size=40][color=red]The Hooves Of Damnation[/color]");
    rng.expectAllUsed();
}

TEST_F(EventFrame, ClosingReleasesOnlyTheEventsOwnHold) {
    using core::Held;
    using core::HoldOwner;
    for (HoldOwner other : {HoldOwner::AscensionFreeze, HoldOwner::Ending, HoldOwner::UpdateWindow,
                            HoldOwner::NamelessTown}) {
        SCOPED_TRACE(int(other));
        root.TownName = other == HoldOwner::NamelessTown ? QString() : QStringLiteral("Oakrest");
        scene.advance();
        root.holds().take(other, {Held::GrindButtons, Held::TownTimer});
        openTimed(1, 0);
        rng.expect(300, 1800, 300);
        event._on_option_3_pressed();
        scene.advance();
        EXPECT_TRUE(root.townTimer().paused());
        EXPECT_TRUE(root.grindButton().disabled());
        EXPECT_TRUE(root.grindButton2().disabled());
        root.holds().releaseAll(other);
        root.TownName = QStringLiteral("Oakrest");
        scene.advance();
        EXPECT_FALSE(root.townTimer().paused());
        EXPECT_FALSE(root.grindButton().disabled());
    }
}

} // namespace
