#pragma once

#include "engine/control.h"

namespace economy {

// The wheel shop "Canvas/TheWheel/WheelBuy": which wheels have been bought, one flag each.
class WheelBuy : public engine::Panel {
    Q_OBJECT
public:
    explicit WheelBuy(engine::Node* wheel);

    qint64 NormalUnlocked = 0;
    qint64 EasterUnlocked = 0;
    qint64 ChristmasUnlocked = 0;
    qint64 HalloweenUnlocked = 0;
    qint64 PrideUnlocked = 0;
    qint64 BirthdayUnlocked = 0;
    qint64 ChineseNYUnlocked = 0;
};

} // namespace economy
