#pragma once

#include "engine/button.h"
#include "engine/timer.h"

namespace core {

class GameManager;

// The automatic grinder's toggle button: while on it makes a grind turn every `Delay`
// seconds of frames, keeping the grind buttons disabled. Shown once every slot holds gear.
class AutoGrinder : public engine::Button {
    Q_OBJECT
public:
    static constexpr double kDelay = 0.075;
    static constexpr double kChronosDelay = 0.03;
    static constexpr double kChronosSeconds = 10;
    static constexpr double kChronosCooldownSeconds = 60;

    AutoGrinder(GameManager& root, QObject* parent);

    qint64 Toggled = 0;
    double Cooldown = 0;
    double Delay = kDelay;

    engine::Timer* ChronosTimer;
    engine::Timer* ChronosCooldown;

    void _on_auto_grinder_pressed();
    // Switches the grinder off as its button does, when it is on.
    void switchOff();
    void _on_chronos_timer_timeout();
    void _on_chronos_cooldown_timeout();

private:
    void frameUpdate(double delta);

    GameManager& root_;
};

} // namespace core
