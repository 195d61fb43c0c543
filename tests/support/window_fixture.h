#pragma once

#include "app/app_host.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/control.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "scripted_rng.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

// One of the app's scenes in the real window (offscreen), driven frame by frame, with the
// player's clicks landing where the views draw the models. Chance falls back to a seeded
// source; a test may queue its own draws.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture() { rng.fallBackTo(20260101); }

    // Opens the scene in a window the size of the game's screen and waits until it shows.
    void showScene(const QString& scene) {
        ASSERT_TRUE(host.scenes().switchTo(scene));
        ASSERT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(720, 1280);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The scene shown and run through its start-up, after which the keys answer.
    void showStartedScene(const QString& scene) {
        showScene(scene);
        frames(int(shell::KeyHandler::kStartUpSeconds * engine::FrameLoop::kRate) + 1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            loop.advance(1);
            QCoreApplication::processEvents();
        }
    }

    engine::Node& sceneRoot() { return *qobject_cast<engine::Node*>(host.scenes().root()); }
    // For the scenes built on the main scene.
    core::GameManager& game() { return *qobject_cast<core::GameManager*>(&sceneRoot()); }
    shell::Navigation& nav() { return *game().find<shell::Navigation>("Canvas/Navigation"); }
    engine::Control& panel(const QString& name) {
        return *game().find<engine::Control>("Canvas/" + name);
    }

    // A tap where the player taps the screen, at a point of the window, and the frames after it.
    void tapAt(QPointF at) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        frames(12);
    }

    // The visible item whose `target` property is the model.
    QQuickItem* itemFor(QObject* target, QQuickItem* below = nullptr) const {
        return itemWith("target", target, below);
    }
    // The visible item whose `property` is the model (buttons name it `target`, texts `label`).
    QQuickItem* itemWith(const char* property, QObject* model, QQuickItem* below = nullptr) const {
        for (QQuickItem* item : (below ? below : window->contentItem())->childItems()) {
            if (!item->isVisible()) continue;
            if (item->property(property).value<QObject*>() == model) return item;
            if (QQuickItem* found = itemWith(property, model, item)) return found;
        }
        return nullptr;
    }

    // A click in the middle of where the model's item is drawn.
    void clickOn(QObject* target) {
        QQuickItem* item = target ? itemFor(target) : nullptr;
        ASSERT_NE(item, nullptr) << "nothing on screen shows "
                                 << (target ? target->objectName().toStdString() : "");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    engine::FrameLoop loop;
    ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}};
    QQuickWindow* window = nullptr;
};

} // namespace testing_support
