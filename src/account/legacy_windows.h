#pragma once

#include "engine/button.h"
#include "engine/control.h"

#include <QStringList>

namespace engine {
class Label;
class LineEdit;
class RichLabel;
class Timer;
} // namespace engine
namespace core {
class GameManager;
class ParticleEmitter;
} // namespace core

namespace account {

// The player-name window "UsernameWindow": sets the game state's name outside the account
// system and saves. No screen opens it.
class UsernameWindow : public engine::Button {
    Q_OBJECT
public:
    UsernameWindow(core::GameManager& root, QObject* parent);

    void _physics_process();
    void _on_button_pressed();

    engine::LineEdit* LineEdit;
    engine::Button* Button;

private:
    core::GameManager& root_;
};

// The daily-login prototype "WelcomeBackScript" of the welcome-back panel. Nothing sets its
// away time, so in play it never runs; nothing grants what its draw shows.
class WelcomeBackScript : public engine::Control {
    Q_OBJECT
public:
    static constexpr int kPicks = 50;

    WelcomeBackScript(core::GameManager& root, QObject* parent);

    void _physics_process();
    void WelcomeBack();
    void AlreadyClaimed();
    void DailyLogin(qint64 now);

    qint64 ElapsedTime = 0;
    qint64 HasFired = 0;
    qint64 LastTime = 0;
    qint64 DayStreak = 0;
    QStringList PossibleRewards;

    engine::Label* HoursGone;
    engine::Label* Label4;
    engine::Button* Button;
    engine::Control* DailyLoginWindow;
    engine::RichLabel* StreaCallout;
    engine::Control* LoginBonusWindow;
    engine::Button* BonusButton;
    core::ParticleEmitter* WelcomeParticles;

private:
    void pick();

    core::GameManager& root_;
    engine::Timer* pickTimer_;
    int picksLeft_ = 0;
};

} // namespace account
