#pragma once

#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "scripted_rng.h"

#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>

// Failed expectations print texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

// The whole main scene for a test: a GameManager on a scripted random source, a set clock
// and a recording platform, with its start-up run.
//
// Draws made while the scene is built and started come from a seeded generator, so tests
// script only what happens afterwards; set scriptStartUp to script those too.
class TestScene {
public:
    struct Options {
        // Draws of construction and start-up come from the script as well.
        bool scriptStartUp = false;
        // Runs after the scene is built and before its start-up: the place to set fields as
        // a loaded save record would have them.
        std::function<void(TestScene&)> beforeStartUp;
    };

    TestScene();
    explicit TestScene(Options options);
    ~TestScene();

    core::GameManager& root() { return *root_; }
    ScriptedRng& rng() { return rng_; }
    engine::ManualClock& clock() { return clock_; }
    engine::RecordingPlatform& platform() { return platform_; }
    engine::FrameLoop& loop() { return loop_; }

    void advance(int frames = 1) { loop_.advance(frames); }

    // The element at `path` below the root; throws (failing the test) when it is missing or
    // of another type.
    template <class T> T& find(const QString& path) {
        if (T* found = root_->find<T>(path)) return *found;
        throw std::runtime_error("no element of that type at " + path.toStdString());
    }

private:
    class StartUpRng;

    engine::FrameLoop loop_;
    ScriptedRng rng_;
    std::unique_ptr<StartUpRng> source_;
    engine::ManualClock clock_;
    engine::RecordingPlatform platform_;
    std::unique_ptr<core::GameManager> root_;
};

// Counts the change signals of every property of a node and everything below it.
class ChangeCounter : public QObject {
    Q_OBJECT
public:
    explicit ChangeCounter(QObject& top);
    int count() const { return count_; }
    void reset() { count_ = 0; }

public slots:
    void changed() { ++count_; }

private:
    int count_ = 0;
};

} // namespace testing_support
