/*
 * Counts seconds down in frame steps and emits timeout when they run out. The constructor
 * registers the timer with the loop and the destructor takes it off, so the loop must outlive the
 * timer. start() loads the full period; tick() then subtracts each frame's length while the timer
 * runs unpaused.
 */
#include "engine/timer.h"

#include "engine/frame_loop.h"

namespace engine {

namespace {
// Frame lengths are sums of 1/60; this keeps 0.15 s from missing its 9th frame by a hair.
constexpr double kEpsilon = 1e-9;
} // namespace

Timer::Timer(FrameLoop& loop, const QString& name, QObject* parent, double waitTime, bool oneShot,
             bool autostart)
    : Node(name, parent), loop_(loop), waitTime_(waitTime), oneShot_(oneShot) {
    loop_.addTimer(this);
    if (autostart) start();
}

Timer::~Timer() {
    loop_.removeTimer(this);
}

void Timer::start() {
    timeLeft_ = waitTime_;
    running_ = true;
    startFrame_ = loop_.frame();
    emit stateChanged();
}

void Timer::start(double seconds) {
    waitTime_ = seconds;
    start();
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    timeLeft_ = 0;
    emit stateChanged();
}

void Timer::setPaused(bool p) {
    if (paused_ == p) return;
    paused_ = p;
    emit stateChanged();
}

void Timer::setHeld(bool h) {
    if (held_ == h) return;
    held_ = h;
    emit stateChanged();
}

void Timer::tick(double delta, qint64 frame) {
    if (!running_ || paused() || startFrame_ == frame) return;
    timeLeft_ -= delta;
    if (timeLeft_ > kEpsilon) return;
    // State is settled before timeout goes out, so a slot that calls start() isn't overwritten
    // afterwards.
    if (oneShot_) {
        running_ = false;
        timeLeft_ = 0;
    } else {
        timeLeft_ = waitTime_;
    }
    emit timeout();
}

} // namespace engine
