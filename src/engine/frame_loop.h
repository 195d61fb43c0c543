#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <vector>

namespace engine {

class Control;
class Timer;

enum class Easing { Linear, InOut };

// The one fixed-step clock of the game: 60 frames a second drive every frame update,
// every Timer and every slide. Production feeds it real time through an accumulator;
// tests step it by frames.
//
// Order inside one frame: the frame callbacks in the order they were added, then the
// timers in the order they were made, then the slides in the order they were started.
// Timers and slides started during a frame begin counting on the next frame, so a slide
// of 0.15 s always takes exactly 9 frames and a 1 s timer exactly 60.
// The loop must outlive every Timer made on it.
class FrameLoop : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = 60;
    static constexpr double kStep = 1.0 / kRate;
    static constexpr double kSlideSeconds = 0.15;

    explicit FrameLoop(QObject* parent = nullptr);
    ~FrameLoop() override;

    void advance(int frames = 1);
    void advanceSeconds(double seconds);
    // Production: adds real elapsed time and runs as many whole frames as it covers. A long
    // stall runs at most a quarter of a second of frames; the rest is dropped.
    void advanceRealTime(double seconds);

    qint64 frame() const { return frame_; }

    // Calls `update(delta)` once per frame for as long as `owner` lives.
    void onFrame(QObject* owner, std::function<void(double)> update);

    // Moves the element's position from where it stands to `target` (constant speed unless
    // eased). A second slide of the same element runs alongside the first: each frame the
    // slides write in the order they were started, so the newest one decides where the
    // element stands and the element ends on the newest target.
    void slidePosition(Control* c, QPointF target, Easing e = Easing::Linear,
                       double seconds = kSlideSeconds);
    void slideSize(Control* c, QPointF target, Easing e = Easing::Linear,
                   double seconds = kSlideSeconds);

    int runningSlides() const { return int(slides_.size()); }

signals:
    void frameDone();

private:
    friend class Timer;
    enum class Property { Position, Size };
    struct Slide {
        QPointer<Control> control;
        Property property;
        QPointF from, to;
        int frames;
        int elapsed = 0;
        Easing easing;
        qint64 startFrame;
    };
    struct Callback {
        QPointer<QObject> owner;
        std::function<void(double)> update;
    };

    void addSlide(Control* c, Property p, QPointF target, Easing e, double seconds);
    void step();
    void stepSlides();
    void addTimer(Timer* t);
    void removeTimer(Timer* t);

    qint64 frame_ = 0;
    double accumulator_ = 0;
    std::vector<Callback> callbacks_;
    std::vector<Timer*> timers_;
    std::vector<Slide> slides_;
};

} // namespace engine
