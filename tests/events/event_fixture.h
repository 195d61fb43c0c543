#pragma once

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "test_scene.h"

#include <gtest/gtest.h>

// A main scene past its first frames, with the random event panel at hand. Draws of the
// other panels' timers come from a seeded generator; a test queues its own draws just
// before the frame that makes them, so no other timer can take them.
struct EventScene {
    testing_support::TestScene scene;
    core::GameManager& root = scene.root();
    testing_support::ScriptedRng& rng = scene.rng();
    events::RandomEvent& event = root.randomEvent();

    EventScene() {
        rng.fallBackTo(11);
        // Past the monolith's first pick, so the next frames draw nothing of their own.
        scene.loop().advanceSeconds(1);
    }

    // Runs frames until the timer's next frame is its last.
    void runUpTo(engine::Timer& timer) {
        while (timer.timeLeft() > 1.5 / 60)
            scene.advance();
    }

    // The event timer runs out on the next frame; the caller has queued the draws.
    void expireEventTimer() {
        event.RandomEventTimer->start(1.0 / 60);
        scene.advance();
    }

    // A timed opening with the auto-pick on `button` and the event `index` drawn from
    // -7 to `last`.
    void openTimed(qint64 button, qint64 index, qint64 last = 15) {
        rng.expect(1, 3, button).expect(-7, last, index);
        expireEventTimer();
    }

    // Closes the event on screen, so that the next set-up shows at once instead of waiting
    // behind it. Its new wait is drawn from the fallback source.
    void closeEvent() {
        if (event.eventShown()) event.ResetRandomEvent();
    }

    // Frames until the whole story is typed and the options show.
    void typeStory() { scene.advance(int(event.Body->text().size()) + 1); }

    QString log() const { return root.lootLog().text(); }
};

struct EventTest : ::testing::Test, EventScene {};
