/*
 * Holds the table of pets and finds a row by one of the names a pet goes by. The same pet can be
 * spelled differently as flag, active pet, favourite, arena entry and grant, so each lookup
 * compares one column only. They share findPet, which scans the rows in order and returns a
 * pointer into the constant table, or nullptr. An empty cell means that the pet has no name, or no
 * place, of that kind.
 */
#include "core/pet_roster.h"

namespace pets {

namespace {

using S = core::GameState;

// clang-format off
// number, flag, active, favourite, arena, grant, tab, list button, editor button, image,
// place of the loot's pet roll, k
const QList<Pet> kRoster{
    {1, "Timberwolf", &S::Timberwolf, "Timberwolf", "Timberwolf", "Timberwolf", "Timberwolf",
     "Map", "TimberwolfButton", "Timberwolf", "timberwolf.png", "Hills", 3},
    {2, "Treant", &S::Treant, "Treant", "Treant", "Treant", "Treant",
     "Map", "TreantButton", "Treant", "temppets/treant.png", "Forest", 4},
    {3, "Toad", &S::Toad, "Toad", "Toad", "Toad", "Toad",
     "Map", "ToadButton", "Toad", "toad.png", "Lake", 1},
    {4, "Scorpion", &S::Scorpion, "Scorpion", "Scorpion", "Scorpion", "Scorpion",
     "Map", "ScorpionButton", "Scorpion", "temppets/scorpion.png", "Desert", 1},
    {5, "FlamingCorgi", &S::FlamingCorgi, "Magma Corgi", "Magma Corgi", "Magma Corgi",
     "Magma Corgi", "Map", "CorgiButton", "MagmaCorgi", "temppets/magmacorgi.png", "Volcano", 2},
    {6, "ArcaneWisp", &S::ArcaneWisp, "Arcane Wisp", "Arcane Wisp", "Arcane Wisp", "Arcane Wisp",
     "Map", "WispButton", "Wisp", "arcane wisp.png", "Void", 4},
    {7, "Imp", &S::Imp, "Imp", "Imp", "Imp", "Imp",
     "Dungeon", "ImpButton", "Imp", "temppets/imp.png", "Tower", 0.5},
    {8, "EnchantedBook", &S::EnchantedBook, "Book", "Book", "Book", "Enchanted Book",
     "Dungeon", "BookButton", "Book", "temppets/book.png", "Citadel", 1},
    {9, "Phoenix", &S::Phoenix, "Phoenix", "Phoenix", "Phoenix", "Phoenix",
     "Dungeon", "PhoenixButton", "Phoenix", "phoenix.png", "Sanctum", 0.5},
    {10, "IceRavager", &S::IceRavager, "Ice Ravager", "Ice Ravager", "Ice Ravager", "Ice Ravager",
     "Dungeon", "GlacialButton", "IceRavager", "ice ravager.png", "Frigid Throne", 1},
    {11, "BaneBeetle", &S::BaneBeetle, "Bane Beetle", "Bane Beetle", "Bane Beetle", "Bane Beetle",
     "Dungeon", "NoxiousButton", "Beetle", "temppets/banebeetle.png", "Noxious Spire", 2},
    {12, "TheLast", &S::TheLast, "The Last", "The Last", "The Last", "The Last",
     "Dungeon", "AncientButton", "Last", "temppets/thelast.png", "Ancient Rise", 4},
    {13, "Beaver", &S::Beaver, "Beaver", "Beaver", "Beaver", "Beaver",
     "Misc", "BeaverButton", "Beaver", "temppets/beaver.png", "Woodlands", 1.5},
    {14, "RockGolem", &S::RockGolem, "Rock Golem", "Rock Golem", "Rock Golem", "Rock Golem",
     "Misc", "GolemButton", "Golem", "rock golem.png", "Quarry", 1.5},
    {15, "Squirrel", &S::Squirrel, "Squirrel", "Squirrel", "Squirrel", "Squirrel",
     "Misc", "SquirrelButton", "Squirrel", "squirrel.png", "Meadows", 1.5},
    {16, "ManaSprite", &S::ManaSprite, "Mana Sprite", "Mana Sprite", "", "Mana Sprite",
     "Misc", "SpriteButton", "Sprite", "mana sprite.png", "Mana Fields", 1.5},
    {17, "RockhopperPenguin", &S::RockhopperPenguin, "Penguin", "Penguin", "Penguin",
     "Rockhopper Penguin", "Misc", "RockHopperButton", "Penguin", "penguin.png", "", 5},
    {18, "Leprechaun", &S::Leprechaun, "Leprechaun", "Leprechaun", "Leprechaun", "Leprechaun",
     "Misc", "LeprechaunButton", "Leprechaun", "temppets/leprechaun.png", "", 2},
    {19, "Goblin", &S::Goblin, "Goblin", "Goblin", "Goblin", "Goblin",
     "Event", "WheelPet", "Goblin", "temppets/goblin.png", "", 2.5},
    {20, "Dragon", &S::Dragon, "Dragon", "Dragon", "Dragon", "Dragon",
     "Event", "DragonPet", "Dragon", "dragon.png", "", 3.5},
    {21, "Bunny", &S::Bunny, "Bunny", "Bunny", "Bunny", "Bunny",
     "Event", "BunnyPet", "Bunny", "bunny.png", "", 1.5},
    {22, "Unicorn", &S::Unicorn, "Unicorn", "Unicorn", "Unicorn", "Unicorn",
     "Event", "UnicornPet", "Unicorn", "unicorn.png", "", 2.5},
    {23, "RaidLeader", &S::RaidLeader, "Raid Leader", "Raidleader", "Raidleader", "Raidleader",
     "Event", "BirthdayPet", "Raidleader", "raidleader.png", "", 4},
    {24, "JackLantern", &S::JackLantern, "Jack The Lantern", "Pumpkin", "Jack Lantern",
     "Jack Lantern", "Event", "JackLanternPet", "Pumpkin", "temppets/pumpkin.png", "", 1.5},
    {25, "Krampus", &S::Krampus, "Krampus", "Krampus", "Krampus", "Krampus",
     "Event", "FestivePet", "Krampus", "temppets/krampus.png", "", 1.5},
    {26, "Chronos", &S::Chronos, "Chronos", "Chronos", "", "",
     "Ascension", "ChronosButton", "ChronosU", "Chronos.png", "", 1},
    {27, "Warbler", &S::Warbler, "Warbler", "Warbler", "", "",
     "Ascension", "WarblerButton", "WarblerU", "Warbler.png", "", 1.5},
    {28, "Stranger", &S::Stranger, "Stranger", "Stranger", "", "The Stranger",
     "Misc", "StrangerButton", "StrangerU", "Stranger.png", "Maelstrom", 1.5},
    {29, "GigaSnail", &S::GigaSnail, "Giga-Snail", "", "", "",
     "Ascension", "GigaSnailButton", "", "GigaSnail.png", "", 0},
    {30, "Terrorpede", &S::Terrorpede, "Terrorpede", "", "", "",
     "Ascension", "TerrorpedeButton", "", "Terrorpede.png", "", 0},
    {31, "Minotaur", &S::Minotaur, "Minotaur", "", "", "",
     "Ascension", "MinotaurButton", "", "Minotaur.png", "", 0},
};
// clang-format on

template <class Match> const Pet* findPet(const QString& name, Match nameOf) {
    // Empty cells would otherwise match an empty name: an arena lookup would return Mana Sprite
    // and a location lookup the Penguin, the first rows with a blank there.
    if (name.isEmpty()) return nullptr;
    // The comparison is exact, including case and blanks, and the first match wins, so a non-empty
    // name must not appear twice in one column. The pointer refers to the table itself and stays
    // valid while the program runs.
    for (const Pet& pet : kRoster)
        if (nameOf(pet) == name) return &pet;
    return nullptr;
}

} // namespace

// The table is a global built at start-up, so code that initialises globals in another source file
// must not rely on it being ready.
const QList<Pet>& roster() {
    return kRoster;
}

const Pet* petByFlag(const QString& flagName) {
    // flagName is wrapped as Latin-1 for the comparison, so flag names have to stay within that
    // character set.
    return findPet(flagName, [](const Pet& p) { return QLatin1String(p.flagName); });
}

// Takes the spelling that ActivePet uses: "Jack The Lantern" finds row 24, while its flag name
// "JackLantern" finds nothing here.
const Pet* petByActiveName(const QString& activeName) {
    return findPet(activeName, [](const Pet& p) { return p.activeName; });
}

// Row 24 is "Pumpkin" in this column. The last three rows are blank here and cannot be found this
// way.
const Pet* petByFavouriteName(const QString& favouriteName) {
    return findPet(favouriteName, [](const Pet& p) { return p.favouriteName; });
}

// Row 24 has a third spelling here, "Jack Lantern". Mana Sprite, Chronos, Warbler and Stranger
// have no arena name, so asking for them gives nullptr although they are in the table.
const Pet* petByArenaName(const QString& arenaName) {
    return findPet(arenaName, [](const Pet& p) { return p.arenaName; });
}

// Finds the pet that the loot roll can give at a place: "Hills" gives Timberwolf and "Maelstrom"
// gives Stranger. Pets with a blank place, such as Dragon, are never returned.
const Pet* petOfLocation(const QString& location) {
    return findPet(location, [](const Pet& p) { return p.rollLocation; });
}

// Translates between two spellings: "Pumpkin" becomes "Jack The Lantern" and "Raidleader" becomes
// "Raid Leader". A name found in no row, the empty one included, comes back unchanged, so the
// result alone does not show that the pet exists.
QString activeNameFromFavourite(const QString& favouriteName) {
    const Pet* pet = petByFavouriteName(favouriteName);
    return pet ? pet->activeName : favouriteName;
}

// Uses the grant spelling, which can be longer than the active name: Book is announced as
// "Enchanted Book" and Stranger as "The Stranger". Pass a row whose grantName is filled, since a
// blank one leaves the name line empty. The name goes into the markup unescaped, so the table must
// hold no brackets in it.
QString petEarnedText(const Pet& pet) {
    return QStringLiteral("[center][color=cornflowerblue]\n") + pet.grantName +
           QStringLiteral("[/color]\nPet Earned!");
}

} // namespace pets
