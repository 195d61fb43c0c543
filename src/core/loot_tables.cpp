/*
 * Answers the loot code's lookups, partly from constant rows kept here and partly from the Place
 * that placeNamed finds. A name that matches nothing yields a neutral answer: a null pointer, an
 * empty optional, an empty path, floor 0 or factor 0.2. The row lists are function statics, built
 * on first use and kept until the program ends, so references and pointers to their rows can be
 * held. Several lists depend on their order, because callers take the first match or index by
 * position.
 */
#include "core/loot_tables.h"

namespace core::loot {

// Must stay sorted from the highest threshold down, since rollGear takes the first row its roll
// reaches. Each value is a quarter of the one before, from 4096 to 4.
const QList<Tier>& fixedTiers() {
    static const QList<Tier> rows{
        {"Mythical", 43, "red", 4096}, {"Legendary", 42, "orange", 1024},
        {"Epic", 40, "purple", 256},   {"Rare", 36, "cyan", 64},
        {"Uncommon", 21, "green", 16}, {"Common", 1, "gray", 4},
    };
    return rows;
}

namespace {

// Narrows placeNamed to dungeons, so the callers below need a single null check for both an
// unknown name and another kind of place.
const Place* dungeon(const QString& location) {
    const Place* p = placeNamed(location);
    return p && p->isDungeon() ? p : nullptr;
}

} // namespace

std::optional<DungeonTier> dungeonTierOfLocation(const QString& location) {
    if (const Place* d = dungeon(location)) return d->tier;
    return std::nullopt;
}

// Levels count from 1 while the list counts from 0: level 3 reads rows[2], Gleaming with 262144.
// Levels 0 and 8 give no tier, which leaves the location's tier in force.
std::optional<DungeonTier> dungeonTierOfBossLoot(qint64 bossLoot) {
    // The boss table spells Royal's colour in lower case, unlike the Citadel's row.
    static const QList<DungeonTier> rows{
        {"Shrouded", "LightCoral", 16384},      {"Royal", "darkcyan", 65536},
        {"Gleaming", "khaki", 262144},          {"Glacial", "dodgerblue", 1048576},
        {"Baneful", "olivedrab", 4194304},      {"Immaculate", "plum", 16777216},
        {"Deific", "lightsteelblue", 67108864},
    };
    if (bossLoot < 1 || bossLoot > rows.size()) return std::nullopt;
    return rows[bossLoot - 1];
}

qint64 locationFloor(const QString& location) {
    const Place* p = placeNamed(location);
    return p ? p->floor : 0;
}

bool isGatheringGround(const QString& location) {
    const Place* p = placeNamed(location);
    return p && p->isGround();
}

// Returns which member holds the keys, not their number; the caller applies it to its own state
// and can then change the count.
qint64 GameState::*dungeonKeys(const QString& location) {
    const Place* d = dungeon(location);
    return d ? d->gate : nullptr;
}

std::optional<QColor> particleColour(qint64 roll, const QString& location) {
    if (roll >= kTopTierRoll) {
        // Only a roll of exactly 44 inside a dungeon has a top-tier colour. 44 elsewhere, or 45
        // anywhere, gives none.
        const Place* d = roll == kTopTierRoll ? dungeon(location) : nullptr;
        if (!d) return std::nullopt;
        return d->particles;
    }
    // These bounds repeat the thresholds in fixedTiers and have to change with them. The tests run
    // downwards, so 41 fails 43 and 42 and takes the colour for 40.
    if (roll >= 43) return QColor::fromRgbF(1, 0, 0);
    if (roll >= 42) return QColor::fromRgbF(1, 0.5f, 0);
    if (roll >= 40) return QColor::fromRgbF(0.75f, 0, 1);
    if (roll >= 36) return QColor::fromRgbF(0, 1, 1);
    if (roll >= 21) return QColor::fromRgbF(0, 1, 0);
    if (roll >= 1) return QColor::fromRgbF(1, 1, 1);
    return std::nullopt;
}

// Same condition as isGatheringGround, so a true answer there means a non-null pointer here for
// the same name.
const Place* gatheringYield(const QString& location) {
    const Place* p = placeNamed(location);
    return p && p->isGround() ? p : nullptr;
}

double petYieldFactor(const QString& location) {
    const Place* p = placeNamed(location);
    return p ? p->petYieldFactor : 0.2;
}

// The pet column is compared exactly with ActivePet, so it must use the roster's active names,
// such as "Rock Golem", though the log line says Golem.
const PetYield* petYield(const QString& activePet) {
    static const QList<PetYield> rows{
        {"Squirrel", &GameState::Herbs, "Squirrel foraged [color=green]", " herbs[/color]"},
        {"Rock Golem", &GameState::Ore, "Golem mined [color=lightgray]", " ore[/color]"},
        {"Stranger", nullptr, "Stranger captured [color=orchid]", " Blank Runes[/color]"},
        {"Beaver", &GameState::Wood, "Beaver chopped [color=brown]", " Wood[/color]"},
        {"Mana Sprite", &GameState::Mana, "Sprite divined [color=pink]", " Mana[/color]"},
    };
    for (const PetYield& y : rows)
        if (y.pet == activePet) return &y;
    return nullptr;
}

const Place* locationPet(const QString& location) {
    const Place* p = placeNamed(location);
    return p && !p->petLogName.isEmpty() ? p : nullptr;
}

// Thresholds rise down the list. The key and the shown name are separate fields and differ in the
// last row.
const QList<CountTitle>& petCountTitles() {
    static const QList<CountTitle> rows{
        {5, "The Collector", "The Collector", "cornflowerblue"},
        {10, "The Zookeeper", "The Zookeeper", "cornflowerblue"},
        {15, "The Menagerie", "The Menagerie", "cornflowerblue", "Title"},
        {19, "The Beast Tamer", "The Beast Tamer", "cornflowerblue"},
        {30, "The Beast King", "The Beastlord", "cornflowerblue"},
    };
    return rows;
}

const QList<CountTitle>& gearTitles() {
    static const QList<CountTitle> rows = [] {
        const QList<QPair<QString, QString>> names{
            {"The Traveller", "white"},        {"The Grovekeeper", "green"},
            {"The Navigator", "cyan"},         {"The Worm Rider", "purple"},
            {"The Dormant", "orange"},         {"The Sojourner", "red"},
            {"The Cryptkeeper", "lightcoral"}, {"The Kingslayer", "darkcyan"},
            {"The World Warden", "khaki"},     {"The Boreal", "dodgerblue"},
            {"The Cleanser", "olivedrab"},     {"The Colossus", "plum"},
        };
        QList<CountTitle> list;
        // Each name takes four times the value of the one before: 4 for The Traveller, 16 for The
        // Grovekeeper, up to 16777216 for the twelfth, The Colossus. Inserting a name shifts the
        // threshold of those after it.
        qint64 value = 4;
        for (const auto& [name, colour] : names) {
            list.append({value, name, name, colour});
            value *= 4;
        }
        return list;
    }();
    return rows;
}

// The position is the draw less one, so draw 2 is the Forager Charm. Reordering the rows changes
// what a draw gives.
const QList<Charm>& charms() {
    static const QList<Charm> rows{
        {&GameState::GoldCharms, "You find a [color=moccasin]Merchant Charm[/color]"},
        {&GameState::HerbCharms, "You find a [color=moccasin]Forager Charm[/color]"},
        {&GameState::WoodCharms, "You find a [color=moccasin]Forester Charm[/color]"},
        {&GameState::OreCharms, "You find a [color=moccasin]Digger Charm[/color]"},
        {&GameState::ManaCharms, "You find a [color=moccasin]Magus Charm[/color]"},
    };
    return rows;
}

QString travelButtonPath(const QString& location) {
    // A dungeon is never a place to go back to.
    const Place* p = placeNamed(location);
    if (!p || p->isDungeon()) return {};
    return QStringLiteral("Canvas/Map/LocationContainer/") + p->mapEntry;
}

} // namespace core::loot
