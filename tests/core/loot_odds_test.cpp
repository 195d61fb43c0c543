// Over many seeded rolls the tiers at each place come out with the odds of the tier table
// and the place floors: a chi-squared bound on the counts, one place at a time.
#include "core/game_manager.h"
#include "core/loot_log_filtering.h"
#include "pets/pet_roster.h"
#include "shell/locations.h"
#include "test_scene.h"

#include <gtest/gtest.h>

#include <map>

using testing_support::TestScene;

namespace {

// The item value of each tier a roll can reach in the test: the fixed rows and the
// dungeons' own top tiers.
const std::map<QString, qint64> kTopTier{
    {"Tower", 16384},           {"Citadel", 65536},         {"Sanctum", 262144},
    {"Frigid Throne", 1048576}, {"Noxious Spire", 4194304}, {"Ancient Rise", 16777216},
};

qint64 valueOfRoll(qint64 roll, const QString& place) {
    if (roll >= 44) return kTopTier.at(place);
    if (roll >= 43) return 4096;
    if (roll >= 42) return 1024;
    if (roll >= 40) return 256;
    if (roll >= 36) return 64;
    if (roll >= 21) return 16;
    if (roll >= 1) return 4;
    return 0; // nothing given
}

qint64 floorOf(const QString& place) {
    static const std::map<QString, qint64> floors{
        {"Desert", 21},        {"Volcano", 36},       {"Void", 40},
        {"Tower", 42},         {"Citadel", 42},       {"Sanctum", 42},
        {"Frigid Throne", 43}, {"Noxious Spire", 43}, {"Ancient Rise", 43}};
    const auto it = floors.find(place);
    return it == floors.end() ? 0 : it->second;
}

// Chi-squared critical values at p = 0.001 by degrees of freedom.
double criticalValue(int df) {
    static const double values[] = {0, 10.83, 13.82, 16.27, 18.47, 20.52, 22.46};
    return values[df];
}

// Rolls `rolls` loot rolls from MinRoll `min` at `place` and counts what each one sold for:
// every slot holds more than any tier there, so each item is sold for exactly its value.
std::map<qint64, int> sell(const QString& place, qint64 min, int rolls, quint64 seed) {
    TestScene s;
    core::GameManager& r = s.root();
    s.rng().fallBackTo(seed);
    const shell::Place* at = shell::placeNamed(place);
    r.Location = place;
    r.MaxRarityRoll = at->maxRarityRoll;
    r.CharmChance = at->charmChance;
    for (auto& slot : r.Slots)
        slot.second = 999999999;
    for (auto& tool : r.Tools)
        tool.second = 4;
    for (qint64* keys : {&r.TowerKeys, &r.CitadelKeys, &r.SanctumKeys, &r.FrigidKeys,
                         &r.NoxiousKeys, &r.AncientKeys})
        *keys = rolls + 1;
    r.lootLogFiltering().SellingGear = 0;
    const pets::Pet* pet = pets::petOfLocation(place);
    std::map<qint64, int> sold;
    for (int i = 0; i < rolls; ++i) {
        // No charm or duplicate pet adds to the gold of the next sale.
        r.GoldCharms = 0;
        pet->owned(r) = 0;
        const qint64 before = r.Gold;
        r.RollLoot(min, r.MaxRarityRoll, 0, 0);
        ++sold[r.Gold - before];
    }
    return sold;
}

} // namespace

TEST(LootOdds, TiersAtEachPlaceFollowTheTableAndFloors) {
    struct Case {
        const char* place;
        qint64 min; // 1 for a grind, 0 for a town tick
    };
    const Case cases[] = {
        {"Hills", 1},        {"Hills", 0},   {"Forest", 1},        {"Lake", 1},
        {"Desert", 1},       {"Volcano", 1}, {"Void", 1},          {"Tower", 1},
        {"Citadel", 1},      {"Sanctum", 1}, {"Frigid Throne", 1}, {"Noxious Spire", 1},
        {"Ancient Rise", 1},
    };
    const int rolls = 6000;
    quint64 seed = 1;
    for (const Case& c : cases) {
        const qint64 max = shell::placeNamed(c.place)->maxRarityRoll;
        std::map<qint64, double> expected;
        for (qint64 roll = c.min; roll <= max; ++roll)
            expected[valueOfRoll(std::max(roll, floorOf(c.place)), c.place)] +=
                double(rolls) / double(max - c.min + 1);
        const std::map<qint64, int> sold = sell(c.place, c.min, rolls, seed++);

        double chi2 = 0;
        for (const auto& [value, count] : sold)
            EXPECT_TRUE(expected.count(value)) << c.place << " sold for " << value;
        for (const auto& [value, e] : expected) {
            const auto it = sold.find(value);
            const double o = it == sold.end() ? 0 : it->second;
            chi2 += (o - e) * (o - e) / e;
        }
        const int df = int(expected.size()) - 1;
        if (df == 0) {
            EXPECT_EQ(sold.size(), 1u) << c.place;
            continue;
        }
        EXPECT_LT(chi2, criticalValue(df)) << c.place << " from " << c.min << ", " << df << " df";
    }
}
