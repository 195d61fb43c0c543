#include "core/loot_tables.h"

namespace core::loot {

const QList<Tier>& fixedTiers() {
    static const QList<Tier> rows{
        {"Mythical", 43, "red", 4096}, {"Legendary", 42, "orange", 1024},
        {"Epic", 40, "purple", 256},   {"Rare", 36, "cyan", 64},
        {"Uncommon", 21, "green", 16}, {"Common", 1, "gray", 4},
    };
    return rows;
}

namespace {

struct Dungeon {
    QString location;
    DungeonTier byLocation;
    qint64 floor;
    qint64 GameState::*keys;
    QColor particles;
};

const QList<Dungeon>& dungeons() {
    static const QList<Dungeon> rows{
        {"Tower",
         {"Shrouded", "LightCoral", 16384},
         42,
         &GameState::TowerKeys,
         QColor::fromRgbF(0.9f, 0.5f, 0.5f)},
        {"Citadel",
         {"Royal", "DarkCyan", 65536},
         42,
         &GameState::CitadelKeys,
         QColor::fromRgbF(0, 0.4f, 0.3f)},
        {"Sanctum",
         {"Gleaming", "khaki", 262144},
         42,
         &GameState::SanctumKeys,
         QColor::fromRgbF(1, 1, 0.6f)},
        {"Frigid Throne",
         {"Glacial", "dodgerblue", 1048576},
         43,
         &GameState::FrigidKeys,
         QColor::fromRgbF(0.11f, 0.56f, 1.0f)},
        {"Noxious Spire",
         {"Baneful", "olivedrab", 4194304},
         43,
         &GameState::NoxiousKeys,
         QColor::fromRgbF(0.45f, 0.557f, 0.137f)},
        {"Ancient Rise",
         {"Immaculate", "plum", 16777216},
         43,
         &GameState::AncientKeys,
         QColor::fromRgbF(0.867f, 0.627f, 0.867f)},
    };
    return rows;
}

const Dungeon* dungeon(const QString& location) {
    for (const Dungeon& d : dungeons())
        if (d.location == location) return &d;
    return nullptr;
}

} // namespace

std::optional<DungeonTier> dungeonTierOfLocation(const QString& location) {
    if (const Dungeon* d = dungeon(location)) return d->byLocation;
    return std::nullopt;
}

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
    if (const Dungeon* d = dungeon(location)) return d->floor;
    if (location == u"Desert") return 21;
    if (location == u"Volcano") return 36;
    if (location == u"Void") return 40;
    return 0;
}

bool isGatheringGround(const QString& location) {
    return location == u"Woodlands" || location == u"Quarry" || location == u"Meadows" ||
           location == u"Mana Fields" || location == u"Maelstrom";
}

qint64 GameState::*dungeonKeys(const QString& location) {
    const Dungeon* d = dungeon(location);
    return d ? d->keys : nullptr;
}

std::optional<QColor> particleColour(qint64 roll, const QString& location) {
    if (roll >= kTopTierRoll) {
        const Dungeon* d = roll == kTopTierRoll ? dungeon(location) : nullptr;
        if (!d) return std::nullopt;
        return d->particles;
    }
    if (roll >= 43) return QColor::fromRgbF(1, 0, 0);
    if (roll >= 42) return QColor::fromRgbF(1, 0.5f, 0);
    if (roll >= 40) return QColor::fromRgbF(0.75f, 0, 1);
    if (roll >= 36) return QColor::fromRgbF(0, 1, 1);
    if (roll >= 21) return QColor::fromRgbF(0, 1, 0);
    if (roll >= 1) return QColor::fromRgbF(1, 1, 1);
    return std::nullopt;
}

const GatheringYield* gatheringYield(const QString& location) {
    static const QList<GatheringYield> rows{
        {"Woodlands", &GameState::Wood, "Chopped [color=brown]", " Wood[/color]"},
        {"Quarry", &GameState::Ore, "Mined [color=lightgray]", " Ore[/color]"},
        {"Meadows", &GameState::Herbs, "Foraged [color=green]", " Herbs[/color]"},
        {"Mana Fields", &GameState::Mana, "Divined [color=pink]", " Mana[/color]"},
        {"Maelstrom", nullptr, "Captured [color=mediumpurple]", " Blank Runes[/color]"},
    };
    for (const GatheringYield& y : rows)
        if (y.location == location) return &y;
    return nullptr;
}

double petYieldFactor(const QString& location) {
    if (location == u"Tower" || location == u"Citadel" || location == u"Sanctum") return 0.4;
    if (location == u"Frigid Throne" || location == u"Noxious Spire") return 0.8;
    if (location == u"Ancient Rise") return 0.9;
    if (isGatheringGround(location) && location != u"Maelstrom") return 1;
    return 0.2;
}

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

const LocationPet* locationPet(const QString& location) {
    static const QList<LocationPet> rows{
        {"Hills", "Timberwolf", 400},
        {"Forest", "Treant", 1600},
        {"Lake", "Toad", 6400},
        {"Desert", "Scorpion", 25600},
        {"Volcano", "Magma Corgi", 102400},
        {"Void", "Arcane Wisp", 409600},
        {"Woodlands", "Beaver", -1},
        {"Quarry", "Rock Golem", -1},
        {"Meadows", "Squirrel", -1},
        {"Mana Fields", "Mana Sprite", -1},
        {"Maelstrom", "Stranger", -1},
        {"Tower", "Imp", 1638400},
        {"Citadel", "Enchanted Book", 6553600},
        {"Sanctum", "Phoenix", 26214400},
        {"Frigid Throne", "Ice Ravager", 104857600},
        {"Noxious Spire", "Bane Beetle", 419430400},
        {"Ancient Rise", "The Last", 16777216},
    };
    for (const LocationPet& p : rows)
        if (p.location == location) return &p;
    return nullptr;
}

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
        qint64 value = 4;
        for (const auto& [name, colour] : names) {
            list.append({value, name, name, colour});
            value *= 4;
        }
        return list;
    }();
    return rows;
}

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
    static const QList<QPair<QString, QString>> rows{
        {"Hills", "Low Tier/HillsButton"},
        {"Forest", "Low Tier/ForestButton"},
        {"Lake", "Low Tier/LakeButton"},
        {"Desert", "Low Tier/DesertButton"},
        {"Volcano", "Low Tier/VolcanoButton"},
        {"Void", "Low Tier/VoidButton"},
        {"Woodlands", "Gathering/WoodlandsButton"},
        {"Meadows", "Gathering/MeadowsButton"},
        {"Quarry", "Gathering/QuarryButton"},
        {"Mana Fields", "Gathering/ManaFieldsButton"},
        {"Maelstrom", "Gathering/GraveyardButton"},
    };
    for (const auto& [place, button] : rows)
        if (place == location) return QStringLiteral("Canvas/Map/LocationContainer/") + button;
    return {};
}

} // namespace core::loot
