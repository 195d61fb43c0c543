/*
 * Holds the travel, region and gathering tables as function-local statics, built on the first call
 * and handed out by const reference. The travel tables go through row, which derives the
 * background tint, and placeNamed searches both of them. A gathering ground has no fixed Place:
 * groundPlace makes one by value from the power and tool value passed in.
 */
#include "shell/locations.h"

namespace shell {

namespace {
QColor tint(double r, double g, double b, double a) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// Replaces the background's alpha with 0.2 whatever the caller gave, while the bar tint passes
// through unchanged. That lets a caller hand the same colour in for both, as groundPlace does.
Place row(const QString& name, const QString& control, double workload, qint64 charm,
          qint64 maxRoll, const QString& picture, QColor bg, QColor bar, bool setsLast) {
    QColor background = bg;
    background.setAlphaF(0.2f);
    return {name, control, workload, charm, maxRoll, picture, background, bar, setsLast};
}
} // namespace

const QList<Place>& openLocations() {
    static const QList<Place> rows{
        row("Hills", "HillsButton", 100, 1000, 1, "assets/CreatureHills.png", tint(1, 1, 1, 1),
            tint(1, 1, 1, 1), true),
        row("Forest", "ForestButton", 1000, 800, 35, "assets/CreatureForest.png", tint(0, 1, 0, 1),
            tint(0, 1, 0, 1), true),
        row("Lake", "LakeButton", 10000, 600, 39, "assets/CreatureLake.png", tint(0, 0.5, 1, 1),
            tint(0, 1, 1, 1), true),
        row("Desert", "DesertButton", 100000, 500, 41, "assets/CreatureDesert.png",
            tint(1, 0, 1, 1), tint(0.6, 0.1, 1, 1), true),
        row("Volcano", "VolcanoButton", 500000, 400, 42, "assets/CreatureVolcano.png",
            tint(1, 0.5, 0, 1), tint(1, 0.5, 0, 1), true),
        row("Void", "VoidButton", 2000000, 300, 43, "assets/NewVoidCreature.png", tint(1, 0, 0, 1),
            tint(1, 0, 0, 1), true),
    };
    return rows;
}

const QList<Place>& dungeonPlaces() {
    // From the Tower on each workload is four times the last; the deepest two pass 2^31.
    static const QList<Place> rows{
        row("Tower", "TowerMapButton", 25000000, 100, 44, "assets/CreatureTower.png",
            tint(1, 0.3, 0.3, 1), tint(1, 0.6, 0.6, 1), false),
        row("Citadel", "CitadelMapButton", 100000000, 50, 44, "assets/CreatureCitadel.png",
            tint(0, 0.4, 0.3, 1), tint(0, 0.4, 0.3, 1), false),
        row("Sanctum", "SanctumMapButton", 400000000, 25, 44, "assets/CreatureSanctum.png",
            tint(0.95, 0.9, 0.4, 1), tint(0.95, 0.9, 0.4, 1), false),
        row("Frigid Throne", "FrigidThroneMapButton", 1600000000, 20, 44, "assets/creature_027.png",
            tint(0.11, 0.56, 1, 1), tint(0.11, 0.56, 1, 1), false),
        row("Noxious Spire", "NoxiousSpireMapButton", 6400000000, 15, 44, "assets/creature_045.png",
            tint(0.42, 0.557, 0.137, 1), tint(0.42, 0.557, 0.137, 1), false),
        row("Ancient Rise", "AncientRiseMapButton", 25600000000, 10, 44, "assets/creature_033.png",
            tint(0.867, 0.627, 0.867, 1), tint(0.867, 0.627, 0.867, 1), false),
    };
    return rows;
}

// Compares names exactly, including case, and looks through the open locations before the
// dungeons. The result points into a static table, so it stays valid after the call and must not
// be deleted.
const Place* placeNamed(const QString& name) {
    for (const QList<Place>* rows : {&openLocations(), &dungeonPlaces()})
        for (const Place& p : *rows)
            if (p.name == name) return &p;
    return nullptr;
}

// Each row carries a pointer to its GameState member, so one loop can read or set any region's
// flag. The name also has to match the controls: "Lake" plus "Button" gives the map button that
// mapPreparation looks up.
const QList<Region>& regionTable() {
    using core::GameState;
    static const QList<Region> rows{
        {"Hills", &GameState::Hills, 0, "Hills\nCommon Loot"},
        {"Forest", &GameState::Forest, 300, "Forest\nCommon-Uncommon Loot"},
        {"Lake", &GameState::Lake, 3000, "Lake\nCommon-Rare Loot"},
        {"Desert", &GameState::Desert, 15000, "Desert\nUncommon-Epic Loot"},
        {"Volcano", &GameState::Volcano, 150000, "Volcano\nRare-Legendary Loot"},
        {"Void", &GameState::Void, 1500000, "Void\nEpic-Mythical Loot"},
    };
    return rows;
}

// The row order matters, because buildGroundButtons pairs these rows with its handlers and yields
// by index. The button name has its own column since it does not always follow the name, as with
// Maelstrom and GraveyardButton.
const QList<Ground>& groundTable() {
    static const QList<Ground> rows{
        {"Woodlands", "WoodlandsButton", "Axe", "assets/axe.png", tint(0.6, 0.2, 0, 1)},
        {"Quarry", "QuarryButton", "Pickaxe", "assets/pickaxe.png", tint(0.5, 0.5, 0.5, 1)},
        {"Meadows", "MeadowsButton", "Shovel", "assets/shovel.png", tint(0, 0.4, 0, 1)},
        {"Mana Fields", "ManaFieldsButton", "Wand", "assets/wand.png", tint(0.2, 0.2, 0.8, 1)},
        {"Maelstrom", "GraveyardButton", "Vessel", "assets/vessel.png", tint(0.57, 0.43, 0.84, 1)},
    };
    return rows;
}

// The power becomes a double before the product, so a fractional tool value counts in full: power
// 10 with a tool value of 2.5 gives a workload of 24.
Place groundPlace(const Ground& ground, qint64 power, double toolValue) {
    // No loot tier is rolled at a ground (it yields resources), and charms come at the
    // Hills' odds.
    return row(ground.name, ground.button, double(power) * toolValue - 1, 1000, 0, ground.picture,
               ground.tint, ground.tint, true);
}

} // namespace shell
