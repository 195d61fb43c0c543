#include "economy/wheel.h"

#include "core/game_manager.h"
#include "economy/wheel_buy.h"

namespace economy {

TheWheel::TheWheel(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("TheWheel"), canvas), root_(root),
      wheelBuy_(new WheelBuy(this)) {}

} // namespace economy
