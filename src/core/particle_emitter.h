#pragma once

#include "engine/control.h"
#include "engine/timer.h"

namespace core {

// A one-shot burst of particles. Starting it emits one burst in the emitter's colour
// (modulate); it counts as emitting until the burst's lifetime has passed, and a start
// while emitting is the caller's to refuse.
class ParticleEmitter : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(bool emitting READ emitting NOTIFY emittingChanged)
    Q_PROPERTY(int bursts READ bursts NOTIFY emittingChanged)
public:
    ParticleEmitter(engine::FrameLoop& loop, const QString& name, QObject* parent,
                    double lifetime = 1.0);

    bool emitting() const { return emitting_; }
    // Bursts started so far; the view emits one whenever it grows.
    int bursts() const { return bursts_; }
    void start();

signals:
    void emittingChanged();

private:
    engine::Timer* lifetime_;
    bool emitting_ = false;
    int bursts_ = 0;
};

} // namespace core
