#pragma once

#include "core/game_state.h"
#include "engine/button.h"
#include "engine/control.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/timer.h"

#include <QPointer>
#include <QStringList>

namespace core {
class GameManager;
}

namespace pets {

// A dog wandering about the wandering-pets panel: it follows its pet's flag, picks a new
// heading and speed at each timeout of its timer, and a tap pets it.
class DogWander : public engine::Control {
    Q_OBJECT
public:
    struct Dog {
        const char* name; // element name
        qint64 core::GameState::*flag;
        const char* image;
        QColor tint;
        const char* titleKey;
        const char* titleText;
        QStringList lines; // the petting lines
        QPointF start;
    };
    // Inside the panel; a step can pass a bound by less than one step before it turns.
    static constexpr double kLeft = 60, kRight = 650, kTop = 117, kBottom = 765;
    static constexpr double kFirstPeriod = 1;

    DogWander(core::GameManager& root, engine::RandomSource& rng, const Dog& dog, QObject* parent);

    qint64 XDirection = 0, YDirection = 0; // 1 left/up, 2 right/down, 0 and 3 still
    qint64 XSpeed = 1, YSpeed = 1;         // pixels per frame
    engine::Sprite* Sprite;
    engine::Button* Button;
    engine::Timer* Timer;

    void _on_timer_timeout();
    void _on_button_pressed();
    void frameUpdate();

private:
    void drawHeading();

    friend class PetDogs;
    core::GameManager& root_;
    engine::RandomSource* rng_;
    const Dog& dog_;
};

// The wandering-pets panel "Canvas/PetDogs" with the corgi and the wolf. The dogs' idle
// wandering draws from a source of its own, so that their steady timers never shift the
// game's own rolls.
class PetDogs : public engine::Panel {
    Q_OBJECT
public:
    static constexpr quint64 kWanderSeed = 0x0D06;

    PetDogs(core::GameManager& root, engine::Node* canvas);
    DogWander* Corgi;
    DogWander* Wolf;

    // Where the dogs' headings come from from now on (tests script them).
    void setWanderSource(engine::RandomSource& rng);

private:
    engine::Rng wanderRng_{kWanderSeed};
};

// The appear roll of the side menu's wandering-pet button "Canvas/Navigation/DogButton":
// after each press of the menu button, one time in a hundred it comes up with the active
// dog's picture.
class DogButtonRoll : public engine::Node {
    Q_OBJECT
public:
    // Made after the menu; it hears the menu button after the menu has toggled.
    DogButtonRoll(core::GameManager& root, engine::Node* canvas);
    Q_INVOKABLE void CouldAppear();

private:
    core::GameManager& root_;
    QPointer<engine::Button> button_;
};

} // namespace pets
