#pragma once

#include "engine/ordered_map.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

// The one record of global values of a running main scene. GameManager holds it; panels
// read and write these fields directly. Names are the names the save record uses.
struct GameState {
    // Resources
    qint64 Gold = 0;
    qint64 Wood = 0;
    qint64 Herbs = 0;
    qint64 Ore = 0;
    qint64 Mana = 0;
    // Rune counts; "Empty" is shown as Fragments. Not saved: every scene starts at 0.
    engine::OrderedMap<qint64> Souls{{"Empty", 0}, {"Oaken", 0}, {"Botanical", 0}, {"Terra", 0}};

    // Unlocked open locations (a new record has Hills 1)
    qint64 Hills = 0;
    qint64 Forest = 0;
    qint64 Lake = 0;
    qint64 Desert = 0;
    qint64 Volcano = 0;
    qint64 Void = 0;

    // Location and progress (never saved: every start is at the Hills)
    QString Location = QStringLiteral("Hills");
    QString LastLocation = QStringLiteral("Hills");
    double Workload = 100;
    double Progress = 0;
    qint64 MaxRarityRoll = 1;
    qint64 CharmChance = 1000;
    QString DungeonLevel;
    QString DungeonColor;
    qint64 DungeonPower = 0;

    // Gear and power
    static inline const QStringList SlotNames{"Helmet", "Chest", "Legs",     "Gloves", "Boots",
                                              "Cape",   "Ring",  "Necklace", "Sword",  "Shield"};
    engine::OrderedMap<qint64> Slots{{"Helmet", 1}, {"Chest", 1}, {"Legs", 1}, {"Gloves", 1},
                                     {"Boots", 1},  {"Cape", 1},  {"Ring", 1}, {"Necklace", 1},
                                     {"Sword", 1},  {"Shield", 1}};
    QStringList PossibleSlots = SlotNames;
    engine::OrderedMap<QString> GearIcon = gearIcons();
    qint64 Power = 10;
    qint64 DeificCount = 0;
    engine::OrderedMap<double> Tools{
        {"Shovel", 10}, {"Axe", 10}, {"Wand", 10}, {"Pickaxe", 10}, {"Vessel", 10}};

    // Titles
    engine::OrderedMap<qint64> Titles = startTitles();
    QString ActiveTitle = QStringLiteral("[color=yellow]The Test[/color]");
    qint64 BossKC = 0;

    // Town
    qint64 Armories = 0;
    qint64 Mills = 0;
    qint64 Stockpiles = 0;
    // Prices of the next building; a cut keeps the fraction until a purchase rounds it.
    double ArmoryCost = 100;
    double MillCost = 100;
    double StockpileCost = 100;
    double TownDelay = 0;
    QString TownName;

    // Charms and mega charms
    qint64 GoldCharms = 0;
    qint64 WoodCharms = 0;
    qint64 HerbCharms = 0;
    qint64 OreCharms = 0;
    qint64 ManaCharms = 0;
    qint64 MGoldCharms = 0;
    qint64 MWoodCharms = 0;
    qint64 MHerbCharms = 0;
    qint64 MOreCharms = 0;
    qint64 MManaCharms = 0;

    // Pets owned (1) or not (0)
    qint64 Timberwolf = 0;
    qint64 Treant = 0;
    qint64 Toad = 0;
    qint64 Scorpion = 0;
    qint64 FlamingCorgi = 0;
    qint64 ArcaneWisp = 0;
    qint64 Beaver = 0;
    qint64 RockGolem = 0;
    qint64 Squirrel = 0;
    qint64 ManaSprite = 0;
    qint64 Stranger = 0;
    qint64 Imp = 0;
    qint64 EnchantedBook = 0;
    qint64 Phoenix = 0;
    qint64 IceRavager = 0;
    qint64 BaneBeetle = 0;
    qint64 TheLast = 0;
    qint64 JackLantern = 0;
    qint64 Krampus = 0;
    qint64 Bunny = 0;
    qint64 RaidLeader = 0;
    qint64 Unicorn = 0;
    qint64 Dragon = 0;
    qint64 Goblin = 0;
    qint64 RockhopperPenguin = 0;
    qint64 Leprechaun = 0;
    qint64 Warbler = 0;
    qint64 Chronos = 0;
    qint64 Terrorpede = 0;
    qint64 GigaSnail = 0;
    qint64 Minotaur = 0;
    QString ActivePet;
    qint64 ScorpionFrenzy = 1;
    qint64 TreantActive = 0;
    qint64 ChronosActive = 0;

    // Steeds and steed quests
    qint64 SteedFeed = 0;
    QString ActiveMount;
    qint64 OmenQuest = 0;
    qint64 BeastialQuest = 0;
    qint64 CelestialQuest = 0;
    qint64 RadiantQuest = 0;
    qint64 OmenShards = 0;
    qint64 BeastialShards = 0;
    qint64 CelestialShards = 0;
    qint64 RadiantShards = 0;
    qint64 OmenMount = 0;
    qint64 BeastialMount = 0;
    qint64 CelestialMount = 0;
    qint64 RadiantMount = 0;

    // Dungeon keys
    qint64 TowerKeys = 0;
    qint64 CitadelKeys = 0;
    qint64 SanctumKeys = 0;
    qint64 FrigidKeys = 0;
    qint64 NoxiousKeys = 0;
    qint64 AncientKeys = 0;

    // Sound switches
    qint64 GearSound = 1;
    qint64 PetSound = 1;
    qint64 RandomEventSound = 1;

    // Account, saving and loop control
    QString Username;
    qint64 TimeSince = 0;
    qint64 Loading = 0;
    qint64 CurrentlySaving = 0;
    qint64 Ascending = 0;
    qint64 AutoClickLimiter = 0;

    static engine::OrderedMap<qint64> startTitles();
    static engine::OrderedMap<QString> gearIcons();
};

} // namespace core
