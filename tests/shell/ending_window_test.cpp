// The ascension freeze and the ending through the real window: a player who has done
// everything answers "Yes", finds every key and shortcut still through the ending, answers
// "No" at its end and grinds on.
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "economy/ending.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>

namespace {

const QPointF kOpen{0, 180};

class EndingWindow : public testing_support::WindowFixture {
protected:
    void SetUp() override { showStartedScene(QStringLiteral("ending")); }

    void click(const char* path) {
        clickOn(game().find(QLatin1String(path)));
        frames(20);
    }
    void key(Qt::Key k) {
        QTest::keyClick(window, k);
        frames(20);
    }
    // Long stretches of the model at once, the window catching up after each.
    void seconds(double s) {
        const int n = int(s * engine::FrameLoop::kRate);
        for (int done = 0; done < n; done += 60) {
            loop.advance(std::min(60, n - done));
            QCoreApplication::processEvents();
        }
    }
    bool anyPanelOpen() {
        for (const char* name : {"Map", "Crucible", "Pets", "Steeds", "Store", "Town", "Bosses"})
            if (panel(name).position() == kOpen) return true;
        return false;
    }
};

} // namespace

TEST_F(EndingWindow, TheFreezeHoldsThroughTheEndingAndNoGivesTheRunBack) {
    key(Qt::Key_U);
    ASSERT_EQ(panel("Crucible").position(), kOpen);
    click("Canvas/Crucible/AscendButton");
    click("Canvas/Crucible/AscendConfirm/YesAscend");
    challenges::Crucible& crucible = game().crucible();
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    seconds(3.5);
    auto& ending = *game().find<economy::EndingButton>(QStringLiteral("Canvas/EndingButton"));
    ASSERT_EQ(ending.EndingRunning, 1);
    ASSERT_FALSE(anyPanelOpen());

    // Nothing opens while the ending runs: keys, shortcuts, the menu or the grind buttons.
    for (Qt::Key k : {Qt::Key_M, Qt::Key_Space, Qt::Key_U, Qt::Key_T})
        key(k);
    for (const char* b : {"Canvas/PetButton", "Canvas/SteedButton", "Canvas/MapDungeonButton",
                          "Canvas/GoldButton", "Canvas/TownButton", "Canvas/Navigation/MenuButton"})
        click(b);
    EXPECT_FALSE(anyPanelOpen());
    EXPECT_EQ(game().find<shell::Navigation>(QStringLiteral("Canvas/Navigation"))->opened, 0);
    game().Progress = 0;
    click("Canvas/GrindBox/GrindButton");
    // The enlarged log lies over the grind button, so that click was a tap on the log, which
    // the view answers once the double-tap time has passed. Let that time pass now, while the
    // ending holds the log; the model runs faster than the clock here, and the tap would
    // otherwise land after "No" and open the log over the grind button.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    EXPECT_EQ(game().Progress, 0);
    EXPECT_TRUE(game().townTimer().paused());

    // Its end brings the crucible in with the confirmation; "No" there gives the run back.
    seconds(economy::EndingButton::kConfirmAt);
    ASSERT_TRUE(crucible.AscendConfirm->visible());
    frames(20);
    EXPECT_EQ(panel("Crucible").position(), kOpen);
    click("Canvas/Crucible/AscendConfirm/NoAscend");
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    EXPECT_EQ(game().DeificCount, 9);
    EXPECT_FALSE(game().townTimer().paused());
    key(Qt::Key_Escape);
    key(Qt::Key_M);
    EXPECT_EQ(panel("Map").position(), kOpen);
    key(Qt::Key_Escape);
    // The grind button takes a press again, with the log back in its place below it.
    frames(30);
    EXPECT_EQ(game().logButton().position(), QPointF(280, 960));
    QSignalSpy presses(&game().grindButton(), &engine::Button::pressed);
    game().grindButton().click();
    EXPECT_EQ(presses.count(), 1);
}
