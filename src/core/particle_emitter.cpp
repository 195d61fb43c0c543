/*
 * Times a burst: start() raises the flag and the count, and the timer's timeout lowers the flag,
 * with a signal at both ends.
 */
#include "core/particle_emitter.h"

namespace core {

ParticleEmitter::ParticleEmitter(engine::FrameLoop& loop, const QString& name, QObject* parent,
                                 double lifetime)
    : engine::Control(name, parent),
      lifetime_(new engine::Timer(loop, QStringLiteral("Lifetime"), this, lifetime, true)) {
    connect(lifetime_, &engine::Timer::timeout, this, [this] {
        emitting_ = false;
        emit emittingChanged();
    });
}

void ParticleEmitter::start() {
    emitting_ = true;
    ++bursts_;
    // Started after the state is set and before the signal, so listeners find the burst already
    // running.
    lifetime_->start();
    emit emittingChanged();
}

} // namespace core
