#pragma once

#include "engine/node.h"

namespace engine {

class FrameLoop;

// A countdown on the frame loop. One-shot timers stop after firing; repeating ones start
// over with their full period (any overshoot of the last frame is dropped). Pausing keeps
// the time left. A new period set while running applies from the next start. A timer also
// stands still while it is held; the hold is kept apart from its own pause, so neither lifts
// the other.
class Timer : public Node {
    Q_OBJECT
    Q_PROPERTY(double timeLeft READ timeLeft NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
public:
    Timer(FrameLoop& loop, const QString& name, QObject* parent, double waitTime = 1.0,
          bool oneShot = false, bool autostart = false);
    ~Timer() override;

    void start();
    // Sets a new period and starts with it.
    void start(double seconds);
    void stop();

    double waitTime() const { return waitTime_; }
    void setWaitTime(double seconds) { waitTime_ = seconds; }
    bool oneShot() const { return oneShot_; }
    void setOneShot(bool o) { oneShot_ = o; }

    bool paused() const { return paused_ || held_; }
    void setPaused(bool p);
    bool held() const { return held_; }
    void setHeld(bool h);

    // Seconds until the next timeout; 0 when stopped.
    double timeLeft() const { return running_ ? timeLeft_ : 0.0; }
    bool running() const { return running_; }
    bool isStopped() const { return !running_; }

signals:
    void timeout();
    void stateChanged();

private:
    friend class FrameLoop;
    void tick(double delta, qint64 frame);

    FrameLoop& loop_;
    double waitTime_;
    double timeLeft_ = 0;
    bool oneShot_;
    bool running_ = false;
    bool paused_ = false;
    bool held_ = false;
    qint64 startFrame_ = -1;
};

} // namespace engine
