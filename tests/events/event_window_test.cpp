// Events through the real window (offscreen): events asked for in quick succession all come
// to the player, one after the other, and each takes the option clicked on it.
#include "app/app_host.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "events/random_event.h"
#include "scripted_rng.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EventWindow : public ::testing::Test {
protected:
    void SetUp() override {
        rng.fallBackTo(20260101);
        // A timed event on screen, its story shown in full.
        ASSERT_TRUE(host.scenes().switchTo(QStringLiteral("random-event")));
        ASSERT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(720, 1280);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        frames(12);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.advance(1);
            QCoreApplication::processEvents();
        }
    }
    core::GameManager& root() { return *qobject_cast<core::GameManager*>(host.scenes().root()); }
    events::RandomEvent& event() { return root().randomEvent(); }
    QString log() { return root().lootLog().text(); }

    // The visible item that shows `target`.
    QQuickItem* itemFor(QObject* target, QQuickItem* below) const {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (item->property("target").value<QObject*>() == target) return item;
            if (QQuickItem* found = itemFor(target, item)) return found;
        }
        return nullptr;
    }
    // Waits for the story to be told, then clicks the option where the player would.
    void answer(engine::Button* option) {
        for (int i = 0; i < 3000 && !option->visible(); ++i)
            frames(1);
        frames(12); // the slide in has ended
        QQuickItem* item = itemFor(option, window->contentItem());
        ASSERT_NE(item, nullptr) << "nothing on screen shows " << option->name().toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        frames(2);
    }

    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}};
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(EventWindow, EventsAskedForInQuickSuccessionAreEachAnsweredInTurn) {
    core::GameManager& g = root();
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
