#pragma once

#include "engine/control.h"

#include <QStringList>

namespace core {
class GameManager;
}

namespace pets {

// The pets panel "Canvas/Pets". It keeps the five favourite slots that the quick menu
// shows: a pet's favourite name, or an empty text for an empty slot.
class Pets : public engine::Panel {
    Q_OBJECT
public:
    static constexpr int kFavouriteSlots = 5;

    Pets(core::GameManager& root, engine::Node* canvas);

    QStringList FavPets{QString(), QString(), QString(), QString(), QString()};

private:
    core::GameManager& root_;
};

} // namespace pets
