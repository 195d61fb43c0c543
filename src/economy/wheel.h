#pragma once

#include "engine/control.h"

#include <QtGlobal>

namespace core {
class GameManager;
}

namespace economy {

class WheelBuy;

// The prize wheel "Canvas/TheWheel". It holds the ordinary wheel tokens, which the town
// tick's token roll and the time-away gains add to and spins spend.
class TheWheel : public engine::Panel {
    Q_OBJECT
public:
    TheWheel(core::GameManager& root, engine::Node* canvas);

    qint64 WheelToken = 0;

    WheelBuy& wheelBuy() const { return *wheelBuy_; }

private:
    core::GameManager& root_;
    WheelBuy* wheelBuy_ = nullptr;
};

} // namespace economy
