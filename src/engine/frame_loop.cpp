/*
 * Turns real time or a frame count into fixed steps; each step runs the callbacks, the timers and
 * the slides, then emits frameDone. Every walk takes its count first and clears dead entries
 * afterwards. The frame number links them: a slide notes the frame it was started on, and timers
 * are handed the current one.
 */
#include "engine/frame_loop.h"

#include "engine/control.h"
#include "engine/timer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameLoop::FrameLoop(QObject* parent) : QObject(parent) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::advance(int frames) {
    for (int i = 0; i < frames; ++i)
        step();
}

void FrameLoop::advanceSeconds(double seconds) {
    advance(int(std::lround(seconds * kRate)));
}

void FrameLoop::advanceRealTime(double seconds) {
    // After a 2 s stall the sum is cut to 0.25 s, about 15 steps. A remainder shorter than one
    // step stays for the next call.
    accumulator_ = std::min(accumulator_ + seconds, 0.25);
    while (accumulator_ >= kStep) {
        accumulator_ -= kStep;
        step();
    }
}

void FrameLoop::onFrame(QObject* owner, std::function<void(double)> update) {
    callbacks_.push_back({owner, std::move(update)});
}

void FrameLoop::slidePosition(Control* c, QPointF target, Easing e, double seconds) {
    addSlide(c, Property::Position, target, e, seconds);
}

void FrameLoop::slideSize(Control* c, QPointF target, Easing e, double seconds) {
    addSlide(c, Property::Size, target, e, seconds);
}

void FrameLoop::addSlide(Control* c, Property p, QPointF target, Easing e, double seconds) {
    if (!c) return;
    const QPointF from =
        p == Property::Position ? c->position() : QPointF(c->size().width(), c->size().height());
    // 0.15 s gives 9 frames and 0 s gives 1, so stepSlides never divides by zero.
    const int frames = std::max(1, int(std::lround(seconds * kRate)));
    slides_.push_back({c, p, from, target, frames, 0, e, frame_});
    // Balanced by the -1 in stepSlides when the slide ends.
    c->addSlide(+1);
}

void FrameLoop::step() {
    ++frame_;
    // Callbacks added during this frame wait for the next one.
    const size_t count = callbacks_.size();
    for (size_t i = 0; i < count; ++i)
        if (callbacks_[i].owner) callbacks_[i].update(kStep);
    std::erase_if(callbacks_, [](const Callback& c) { return c.owner.isNull(); });

    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount && i < timers_.size(); ++i)
        if (timers_[i]) timers_[i]->tick(kStep, frame_);
    std::erase(timers_, nullptr);

    stepSlides();
    emit frameDone();
}

void FrameLoop::stepSlides() {
    const size_t count = slides_.size();
    for (size_t i = 0; i < count; ++i) {
        Slide& s = slides_[i];
        // A slide started earlier in this same frame waits, so its full number of frames still
        // follows.
        if (!s.control || s.startFrame == frame_) continue;
        ++s.elapsed;
        double t = double(s.elapsed) / s.frames;
        // Slow at both ends: a quarter of the way in time is about 0.15 of the distance, and half
        // is exactly half.
        if (s.easing == Easing::InOut) t = 0.5 - 0.5 * std::cos(M_PI * t);
        // The last frame lands exactly on the target, free of rounding.
        const QPointF at = s.elapsed >= s.frames ? s.to : s.from + (s.to - s.from) * t;
        if (s.property == Property::Position)
            s.control->setPosition(at);
        else
            s.control->setSize(QSizeF(at.x(), at.y()));
    }
    // Runs once for each slide, so each one gives back its count on the control exactly once.
    std::erase_if(slides_, [](const Slide& s) {
        const bool done = !s.control || s.elapsed >= s.frames;
        if (done && s.control) s.control->addSlide(-1);
        return done;
    });
}

void FrameLoop::addTimer(Timer* t) {
    timers_.push_back(t);
}

void FrameLoop::removeTimer(Timer* t) {
    // Nulled rather than erased: the loop may be walking the list right now.
    std::replace(timers_.begin(), timers_.end(), t, static_cast<Timer*>(nullptr));
}

} // namespace engine
