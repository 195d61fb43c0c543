// The shortcuts and a panel's close button through the real window: keys and clicks reach
// the models the way a player's do.
#include "app/app_host.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/platform.h"
#include "scripted_rng.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QPointF kOpen{0, 180};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        rng.fallBackTo(20260101);
        ASSERT_TRUE(host.scenes().switchTo(QStringLiteral("shortcuts")));
        ASSERT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(720, 1280);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        frames(int(shell::KeyHandler::kStartUpSeconds * engine::FrameLoop::kRate) + 1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.advance(1);
            QCoreApplication::processEvents();
        }
    }
    engine::Node& root() { return *qobject_cast<engine::Node*>(host.scenes().root()); }
    shell::Navigation& nav() { return *root().find<shell::Navigation>("Canvas/Navigation"); }
    engine::Control& panel(const QString& name) {
        return *root().find<engine::Control>("Canvas/" + name);
    }

    // The visible item that shows `target`.
    QQuickItem* itemFor(QObject* target, QQuickItem* below) const {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (item->property("target").value<QObject*>() == target) return item;
            if (QQuickItem* found = itemFor(target, item)) return found;
        }
        return nullptr;
    }
    void clickOn(const QString& path) {
        QObject* target = root().find(path);
        QQuickItem* item = target ? itemFor(target, window->contentItem()) : nullptr;
        ASSERT_NE(item, nullptr) << "nothing on screen shows " << path.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        frames(12);
    }

    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}};
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(Window, AKeyOpensItsPanelAndSpaceTheMenu) {
    ASSERT_NE(panel("Bosses").position(), kOpen);
    QTest::keyClick(window, Qt::Key_B);
    frames(12);
    EXPECT_EQ(panel("Bosses").position(), kOpen);
    EXPECT_EQ(nav().opened, 0);
    QTest::keyClick(window, Qt::Key_Space);
    frames(12);
    EXPECT_EQ(nav().opened, 1);
}

TEST_F(Window, AShortcutOpensThePanelAndItsCloseButtonSendsItOut) {
    clickOn("Canvas/GoldButton");
    EXPECT_EQ(panel("Store").position(), kOpen);
    clickOn("Canvas/Store/CloseButton");
    EXPECT_EQ(panel("Store").position(), QPointF(782, 180));
    EXPECT_EQ(nav().opened, 0);
}
