/*
 * Builds the single table of places that the game's rules look up by name. Three builders, one for
 * each kind of place, fill in the fields that kind needs and leave the others at the defaults of
 * Place. places() builds the list on its first call and returns that same list afterwards, and
 * placeNamed() searches it and remembers its last hit. Gates and resources are stored as member
 * pointers of GameState, so the table holds no player state; a reader applies them to a state of
 * its own.
 */
#include "core/places.h"

namespace core {

namespace {

// The fixed alpha of 0.4 gives the monolith tints one common strength. Hills writes its colour out
// in full because it uses 0.7.
QColor tint(float r, float g, float b) {
    return QColor::fromRgbF(r, g, b, 0.4f);
}

// The common base of the three builders. A place built without a gate keeps nullptr and so is
// always open. Names are read as Latin-1, so a name in the table has to stay within that character
// set.
Place place(const char* name, PlaceKind kind, const QString& mapEntry,
            qint64 GameState::*gate = nullptr) {
    Place p;
    p.name = QString::fromLatin1(name);
    p.kind = kind;
    p.mapEntry = mapEntry;
    p.gate = gate;
    return p;
}

// The map entry is derived from the name: "Lake" becomes "Low Tier/LakeButton". Renaming a land
// therefore changes its travel button's path as well as its lookup key. The pet yield and both
// Book cuts are not set here and keep the defaults of Place.
Place open(const char* name, qint64 GameState::*gate, qint64 floor, const char* pet, qint64 petSale,
           QColor monolithTint, const char* monolithColour) {
    Place p = place(
        name, PlaceKind::Open,
        QStringLiteral("Low Tier/") + QString::fromLatin1(name) + QStringLiteral("Button"), gate);
    p.floor = floor;
    p.petLogName = QString::fromLatin1(pet);
    p.petSaleGold = petSale;
    p.ravagerCut = 0.1;
    p.monolithTint = monolithTint;
    p.monolithColour = QString::fromLatin1(monolithColour);
    return p;
}

// The map button is a parameter of its own because it need not follow the name: the Maelstrom
// travels by "GraveyardButton". No gate is passed on, so every ground is open from the start.
Place ground(const char* name, const char* mapButton, qint64 GameState::*resource,
             const char* before, const char* after, const char* pet, QColor monolithTint,
             const char* monolithColour) {
    Place p = place(name, PlaceKind::Ground,
                    QStringLiteral("Gathering/") + QString::fromLatin1(mapButton));
    p.petYieldFactor = 1;
    p.petLogName = QString::fromLatin1(pet);
    // A marker, not a price: the pet roll sells a duplicate found here for the player's Power
    // instead of a fixed sum.
    p.petSaleGold = -1;
    p.resource = resource;
    // The two halves enclose the amount, so a colour tag opened in the first must be closed in the
    // second: "Mined [color=lightgray]", the number, " Ore[/color]".
    p.yieldBefore = QString::fromLatin1(before);
    p.yieldAfter = QString::fromLatin1(after);
    p.bookCut = 1.5;
    p.ravagerCut = 1.5;
    p.monolithTint = monolithTint;
    p.monolithColour = QString::fromLatin1(monolithColour);
    return p;
}

// The rows below fill this by position, so the order of these fields is the order of the values
// there. Neighbouring numbers of the same type can be swapped without a compile error; change both
// places together.
struct DungeonNumbers {
    const char* name;
    const char* mapButton;
    // Becomes the gate of the place, so travelling there takes a key count above 0.
    qint64 GameState::*keys;
    DungeonTier tier;
    qint64 floor;
    QColor particles;
    const char* keyName;
    const char* colour; // of the key callout and the monolith
    double petYieldFactor;
    const char* pet;
    qint64 petSale;
    double bookCut;
    double bookTownCut;
    double ravagerCut;
    QColor monolithTint;
};

Place dungeon(const DungeonNumbers& d) {
    Place p = place(d.name, PlaceKind::Dungeon,
                    QStringLiteral("High Tier/") + QString::fromLatin1(d.mapButton), d.keys);
    p.floor = d.floor;
    p.petYieldFactor = d.petYieldFactor;
    p.petLogName = QString::fromLatin1(d.pet);
    p.petSaleGold = d.petSale;
    p.tier = d.tier;
    p.particles = d.particles;
    p.keyName = QString::fromLatin1(d.keyName);
    p.keyColour = QString::fromLatin1(d.colour);
    p.bookCut = d.bookCut;
    p.bookTownCut = d.bookTownCut;
    p.ravagerCut = d.ravagerCut;
    p.monolithTint = d.monolithTint;
    // Has to come after keyColour is set. The key callout and the monolith share the one colour
    // name of the row.
    p.monolithColour = p.keyColour;
    return p;
}

} // namespace

// The rows live until the program ends and are never changed, so pointers to them may be kept.
// Sale prices grow fourfold from row to row, from 400 in the Hills to 409600 in the Void, and go
// on from 1638400 in the Tower.
const QList<Place>& places() {
    using S = GameState;
    static const QList<Place> rows{
        open("Hills", nullptr, 0, "Timberwolf", 400, QColor::fromRgbF(1, 1, 1, 0.7f), "white"),
        open("Forest", &S::Forest, 0, "Treant", 1600, tint(0, 1, 0), "lawngreen"),
        open("Lake", &S::Lake, 0, "Toad", 6400, tint(0, 1, 1), "cyan"),
        open("Desert", &S::Desert, 21, "Scorpion", 25600, tint(1, 0, 1), "purple"),
        open("Volcano", &S::Volcano, 36, "Magma Corgi", 102400, tint(1, 0.5f, 0), "orange"),
        open("Void", &S::Void, 40, "Arcane Wisp", 409600, tint(1, 0, 0), "red"),
        ground("Woodlands", "WoodlandsButton", &S::Wood, "Chopped [color=brown]", " Wood[/color]",
               "Beaver", tint(0.6f, 0.2f, 0), "brown"),
        ground("Quarry", "QuarryButton", &S::Ore, "Mined [color=lightgray]", " Ore[/color]",
               "Rock Golem", tint(0.5f, 0.5f, 0.5f), "lightgray"),
        ground("Meadows", "MeadowsButton", &S::Herbs, "Foraged [color=green]", " Herbs[/color]",
               "Squirrel", tint(0, 0.4f, 0), "green"),
        ground("Mana Fields", "ManaFieldsButton", &S::Mana, "Divined [color=pink]", " Mana[/color]",
               "Mana Sprite", tint(0.2f, 0.2f, 0.8f), "blue"),
        // The Maelstrom yields blank runes; its pets bring the open lands' share, and the
        // monolith never points there.
        [] {
            // Starts as an ordinary ground and then replaces what differs. The empty colour name
            // is what makes monolithPoints() false; the pet's sale stays at -1, the player's
            // Power.
            Place p =
                ground("Maelstrom", "GraveyardButton", nullptr, "Captured [color=mediumpurple]",
                       " Blank Runes[/color]", "Stranger", QColor(), "");
            // These three undo what ground() has just set (1, 1.5 and 1.5), so they must follow
            // that call. The 0 turns off the Ice Ravager's cut here.
            p.petYieldFactor = 0.2;
            p.bookCut = 0.25;
            p.ravagerCut = 0;
            return p;
        }(),
        dungeon({"Tower",
                 "TowerMapButton",
                 &S::TowerKeys,
                 {"Shrouded", "LightCoral", 16384},
                 42,
                 QColor::fromRgbF(0.9f, 0.5f, 0.5f),
                 "Tower Keys",
                 "lightcoral",
                 0.4,
                 "Imp",
                 1638400,
                 0.5,
                 0.25,
                 1,
                 tint(1, 0.6f, 0.6f)}),
        dungeon({"Citadel",
                 "CitadelMapButton",
                 &S::CitadelKeys,
                 {"Royal", "DarkCyan", 65536},
                 42,
                 QColor::fromRgbF(0, 0.4f, 0.3f),
                 "Citadel Keys",
                 "darkcyan",
                 0.4,
                 "Enchanted Book",
                 6553600,
                 0.5,
                 0.25,
                 2,
                 tint(0, 0.4f, 0.3f)}),
        dungeon({"Sanctum",
                 "SanctumMapButton",
                 &S::SanctumKeys,
                 {"Gleaming", "khaki", 262144},
                 42,
                 QColor::fromRgbF(1, 1, 0.6f),
                 "Sanctum Keys",
                 "khaki",
                 0.4,
                 "Phoenix",
                 26214400,
                 0.5,
                 0.25,
                 3,
                 tint(0.95f, 0.9f, 0.4f)}),
        dungeon({"Frigid Throne",
                 "FrigidThroneMapButton",
                 &S::FrigidKeys,
                 {"Glacial", "dodgerblue", 1048576},
                 43,
                 QColor::fromRgbF(0.11f, 0.56f, 1.0f),
                 "Frigid Keys",
                 "dodgerblue",
                 0.8,
                 "Ice Ravager",
                 104857600,
                 2,
                 2,
                 7,
                 tint(0.11f, 0.56f, 1)}),
        dungeon({"Noxious Spire",
                 "NoxiousSpireMapButton",
                 &S::NoxiousKeys,
                 {"Baneful", "olivedrab", 4194304},
                 43,
                 QColor::fromRgbF(0.45f, 0.557f, 0.137f),
                 "Noxious Keys",
                 "olivedrab",
                 0.8,
                 "Bane Beetle",
                 419430400,
                 4,
                 4,
                 10,
                 tint(0.42f, 0.557f, 0.137f)}),
        dungeon({"Ancient Rise",
                 "AncientRiseMapButton",
                 &S::AncientKeys,
                 {"Immaculate", "plum", 16777216},
                 43,
                 QColor::fromRgbF(0.867f, 0.627f, 0.867f),
                 "Ancient Keys",
                 "plum",
                 0.9,
                 "The Last",
                 16777216,
                 7,
                 7,
                 20,
                 tint(0.867f, 0.627f, 0.867f)}),
    };
    return rows;
}

// The match is exact, including upper and lower case.
const Place* placeNamed(const QString& name) {
    // The frame update asks for the player's place every frame, so the last answer is
    // tried first. The rules run on the main thread only.
    static const Place* last = nullptr;
    // The pointer is null until the first hit. While the player stays in one place, a lookup costs
    // a single string comparison instead of a walk through the list.
    if (last && last->name == name) return last;
    for (const Place& p : places())
        if (p.name == name) return last = &p;
    // A miss leaves the remembered place as it was. Callers have to handle the null; the town
    // tick, for one, falls back to a cut of 0.25.
    return nullptr;
}

} // namespace core
