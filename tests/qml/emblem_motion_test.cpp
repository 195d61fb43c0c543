// The holiday emblems of the main screen in the real window (offscreen): they move with the
// game's frames, 30 times a second, and no animation runs on the idle screen, so the window
// draws only when an emblem moved.
#include "app/aspect_window.h"
#include "app/frame_clock.h"
#include "core/game_manager.h"
#include "economy/seasons.h"
#include "engine/control.h"
#include "shell/settings.h"
#include "window_fixture.h"

#include <QAnimationDriver>
#include <QSignalSpy>

namespace {

// Animation time that moves with the frames; isRunning() tells whether any animation runs.
class StepDriver : public QAnimationDriver {
public:
    // Ticks only while started, as the window's own driver does: a tick of an idle driver
    // starts it.
    void step() {
        elapsed_ += 1000 / 60;
        if (isRunning()) advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
};

class EmblemMotion : public testing_support::WindowFixture {
protected:
    EmblemMotion() { driver.install(); }
    ~EmblemMotion() override { driver.uninstall(); }

    // A new player's main screen (the welcome topic over it) with the Christmas emblems.
    void showChristmas() {
        showScene(QStringLiteral("main"));
        auto* seasonal = sceneRoot().find<economy::Seasonal>(QStringLiteral("Canvas/Seasonal"));
        ASSERT_NE(seasonal, nullptr);
        seasonal->Christmas->show();
        run(1);
        clock = clockIn(window->contentItem());
        ASSERT_NE(clock, nullptr) << "no emblem clock in view";
        for (QQuickItem* item : clock->parentItem()->childItems())
            if (item->property("texture").toString().contains(u"christmas")) emblem = item;
        ASSERT_NE(emblem, nullptr) << "no emblem beside the clock";
    }
    // Frames of the game and of the animations alike, as the game window runs them.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            loop.advance(1);
            driver.step();
            QCoreApplication::processEvents();
        }
    }
    static app::FrameClock* clockIn(QQuickItem* below) {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (auto* clock = qobject_cast<app::FrameClock*>(item)) return clock;
            if (app::FrameClock* found = clockIn(item)) return found;
        }
        return nullptr;
    }
    engine::Control& particles() {
        return *sceneRoot().find<engine::Control>(
            QStringLiteral("Canvas/Seasonal/Christmas/Particles"));
    }

    StepDriver driver;
    app::FrameClock* clock = nullptr;
    QQuickItem* emblem = nullptr;
};

} // namespace

TEST_F(EmblemMotion, TheEmblemsMoveEverySecondFrameAndNoAnimationRuns) {
    showChristmas();
    EXPECT_FALSE(driver.isRunning()) << "an animation keeps the window drawing";

    QSignalSpy moves(clock, &app::FrameClock::phaseChanged);
    const qreal startY = emblem->y();
    run(60);
    EXPECT_EQ(moves.count(), 30);
    EXPECT_NE(emblem->y(), startY);
    // One fall of the slowest emblem takes 16 s of frames: 960 from the start it is back.
    run(959 - 61);
    EXPECT_NE(emblem->y(), startY);
    run(1);
    EXPECT_EQ(emblem->y(), startY);
    EXPECT_FALSE(driver.isRunning());
}

TEST_F(EmblemMotion, HiddenEmblemsOrAnUnexposedWindowStopTheMoves) {
    showChristmas();
    QSignalSpy moves(clock, &app::FrameClock::phaseChanged);
    run(40);
    ASSERT_GT(clock->phase(), 0);

    shell::Settings& settings = qobject_cast<core::GameManager*>(&sceneRoot())->settings();
    // On a graphics card the screen above the emblems is kept as a picture while they move.
    QQuickItem* decorations = clock->parentItem()->parentItem()->parentItem();
    EXPECT_TRUE(decorations->property("moving").toBool());
    settings.EventParts = 0;
    run(1);
    ASSERT_FALSE(clock->isVisible());
    EXPECT_FALSE(decorations->property("moving").toBool());
    moves.clear();
    run(60);
    EXPECT_EQ(moves.count(), 0);
    // Shown again they start their fall afresh.
    settings.EventParts = 1;
    particles().show();
    run(1);
    EXPECT_EQ(clock->phase(), 0);
    EXPECT_TRUE(decorations->property("moving").toBool());

    run(40);
    window->hide();
    run(1); // the window hears that it is hidden
    moves.clear();
    run(60);
    EXPECT_EQ(moves.count(), 0) << "moves told to a window nobody sees";
    // Back on the screen they stand where the frames have carried them.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    run(1);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_DOUBLE_EQ(clock->phase(), 51.0 / 480);
}

// On a graphics card the screen above the emblems is kept as one picture drawn 1:1, which
// needs the screen on whole pixels of the window; the fitting of the canvas decides.
TEST_F(EmblemMotion, ThePictureAboveTheEmblemsIsKeptOnlyOnWholePixels) {
    showChristmas();
    QQuickItem* decorations = clock->parentItem()->parentItem()->parentItem();
    QQuickItem* above = nullptr;
    for (QQuickItem* item : decorations->parentItem()->childItems())
        if (item->property("onWholePixels").isValid()) above = item;
    ASSERT_NE(above, nullptr);
    const struct {
        int mode;
        QSize size;
        bool whole;
    } cases[] = {
        {app::AspectWindow::KeepProportions, {405, 720}, true},  // a save's default, no bars
        {app::AspectWindow::KeepProportions, {500, 720}, false}, // bars of 47.5 pixels
        {app::AspectWindow::KeepProportions, {501, 720}, true},  // bars of 48
        {app::AspectWindow::Stretch, {500, 720}, true},
        {app::AspectWindow::KeepWidth, {405, 800}, true},
    };
    for (const auto& c : cases) {
        host.aspect().setMode(c.mode);
        window->resize(c.size);
        run(1);
        EXPECT_EQ(above->property("onWholePixels").toBool(), c.whole)
            << "mode " << c.mode << ", " << c.size.width() << "x" << c.size.height();
    }
}
