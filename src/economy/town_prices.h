#pragma once

#include <QtGlobal>

namespace core {
struct GameState;
}

namespace economy {

// The town's prices are reals. A cut (a random event's, the wheel's) keeps the fraction; only
// a purchase rounds, when it raises the price. The town shows the whole part of a price and a
// purchase takes exactly that, so the figure on the button is what the player pays.

// What a purchase at this price takes of each of its two resources.
qint64 townPriceTaken(double price);
// The price of the next building after a purchase at this price: x1.2, rounded halves up.
double townPriceRaised(double price);
// Lowers all three prices by the factor, without rounding.
void cutTownPrices(core::GameState& state, double factor);

} // namespace economy
