#include "economy/wheel_buy.h"

namespace economy {

WheelBuy::WheelBuy(engine::Node* wheel) : engine::Panel(QStringLiteral("WheelBuy"), wheel) {}

} // namespace economy
