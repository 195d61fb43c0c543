#pragma once

#include "engine/sprite.h"

namespace core {

class GameManager;

// The icon of one gear slot, tinted every frame in the colour of the slot's tier.
class GearIcon : public engine::Sprite {
    Q_OBJECT
public:
    GearIcon(GameManager& root, const QString& type, QObject* parent);

    const QString Type;

    void refresh();

private:
    GameManager& root_;
};

} // namespace core
