/*
 * Works out what a town purchase takes and what the next one costs, and scales the three stored
 * prices.
 */
#include "economy/town_prices.h"

#include "core/game_state.h"
#include "engine/number_format.h"

#include <cmath>

namespace economy {

qint64 townPriceTaken(double price) {
    return qint64(std::floor(price));
}

// A price of 12 gives 14.4 and becomes 14.
double townPriceRaised(double price) {
    return double(engine::roundHalfUp(price * 1.2));
}

void cutTownPrices(core::GameState& state, double factor) {
    for (double* price : {&state.ArmoryCost, &state.MillCost, &state.StockpileCost})
        *price *= factor;
}

} // namespace economy
