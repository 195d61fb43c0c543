/*
 * Pins the table of pets and the lookups over it. A row ties together one pet's different names,
 * the game-state field that records its ownership, its roll location and its place in the order.
 * Lookups return a pointer to the row, or null when nothing matches, so the tests compare pointers
 * to prove that two names lead to the same pet. No scene is needed; ownership is tried on plain
 * GameState objects.
 */
#include "pets/pet_roster.h"

#include <QSet>
#include <gtest/gtest.h>
#include <iterator>

using namespace pets;

TEST(PetRoster, HoldsThirtyOnePetsWithDistinctFlagsAndActiveNames) {
    ASSERT_EQ(roster().size(), 31);
    QSet<QString> flags, active;
    for (const Pet& p : roster()) {
        // The set holds one flag per earlier row, so the third row must carry number 3. The check
        // has to come before the insert, and a repeated flag would also throw off the numbers
        // after it.
        EXPECT_EQ(p.number, int(flags.size()) + 1);
        flags.insert(QLatin1String(p.flagName));
        active.insert(p.activeName);
    }
    EXPECT_EQ(flags.size(), 31);
    EXPECT_EQ(active.size(), 31);
}

TEST(PetRoster, EachFlagNameReachesTheGameStateFieldOfThatName) {
    core::GameState state;
    state.EnchantedBook = 1;
    state.RaidLeader = 1;
    EXPECT_EQ(petByFlag("EnchantedBook")->owned(state), 1);
    EXPECT_EQ(petByFlag("RaidLeader")->owned(state), 1);
    EXPECT_EQ(petByFlag("JackLantern")->owned(state), 0);
    // owned() gives access to the field inside the state passed in, so it can be assigned to. The
    // row itself holds no ownership and can serve several states.
    petByFlag("Stranger")->owned(state) = 1;
    EXPECT_EQ(state.Stranger, 1);
    // Every flag points at its own field: setting one leaves the other thirty at 0.
    for (const Pet& p : roster()) {
        // A new state for each pet keeps earlier writes out of the sum. If two rows pointed at one
        // field, setting it would be read back twice and the sum would be 2.
        core::GameState s;
        p.owned(s) = 1;
        int set = 0;
        for (const Pet& q : roster())
            set += int(q.owned(s));
        EXPECT_EQ(set, 1) << p.flagName;
    }
}

namespace {
// The columns are the kinds of name a pet can have, and they are not interchangeable. The Jack
// Lantern, for one, is "Jack The Lantern" when active, "Pumpkin" as a favourite and "Jack Lantern"
// in the arena.
struct Names {
    const char* flag;
    const char* active;
    const char* favourite;
    const char* arena;
    const char* grant;
};
// Every pet's five names in roster order, written out here rather than read from the roster,
// so a wrong row in the game's table fails; an empty text: the pet has no such name.
const Names kNames[] = {
    {"Timberwolf", "Timberwolf", "Timberwolf", "Timberwolf", "Timberwolf"},
    {"Treant", "Treant", "Treant", "Treant", "Treant"},
    {"Toad", "Toad", "Toad", "Toad", "Toad"},
    {"Scorpion", "Scorpion", "Scorpion", "Scorpion", "Scorpion"},
    {"FlamingCorgi", "Magma Corgi", "Magma Corgi", "Magma Corgi", "Magma Corgi"},
    {"ArcaneWisp", "Arcane Wisp", "Arcane Wisp", "Arcane Wisp", "Arcane Wisp"},
    {"Imp", "Imp", "Imp", "Imp", "Imp"},
    {"EnchantedBook", "Book", "Book", "Book", "Enchanted Book"},
    {"Phoenix", "Phoenix", "Phoenix", "Phoenix", "Phoenix"},
    {"IceRavager", "Ice Ravager", "Ice Ravager", "Ice Ravager", "Ice Ravager"},
    {"BaneBeetle", "Bane Beetle", "Bane Beetle", "Bane Beetle", "Bane Beetle"},
    {"TheLast", "The Last", "The Last", "The Last", "The Last"},
    {"Beaver", "Beaver", "Beaver", "Beaver", "Beaver"},
    {"RockGolem", "Rock Golem", "Rock Golem", "Rock Golem", "Rock Golem"},
    {"Squirrel", "Squirrel", "Squirrel", "Squirrel", "Squirrel"},
    {"ManaSprite", "Mana Sprite", "Mana Sprite", "", "Mana Sprite"},
    {"RockhopperPenguin", "Penguin", "Penguin", "Penguin", "Rockhopper Penguin"},
    {"Leprechaun", "Leprechaun", "Leprechaun", "Leprechaun", "Leprechaun"},
    {"Goblin", "Goblin", "Goblin", "Goblin", "Goblin"},
    {"Dragon", "Dragon", "Dragon", "Dragon", "Dragon"},
    {"Bunny", "Bunny", "Bunny", "Bunny", "Bunny"},
    {"Unicorn", "Unicorn", "Unicorn", "Unicorn", "Unicorn"},
    {"RaidLeader", "Raid Leader", "Raidleader", "Raidleader", "Raidleader"},
    {"JackLantern", "Jack The Lantern", "Pumpkin", "Jack Lantern", "Jack Lantern"},
    {"Krampus", "Krampus", "Krampus", "Krampus", "Krampus"},
    {"Chronos", "Chronos", "Chronos", "", ""},
    {"Warbler", "Warbler", "Warbler", "", ""},
    {"Stranger", "Stranger", "Stranger", "", "The Stranger"},
    {"GigaSnail", "Giga-Snail", "", "", ""},
    {"Terrorpede", "Terrorpede", "", "", ""},
    {"Minotaur", "Minotaur", "", "", ""},
};
} // namespace

TEST(PetRoster, EveryPetHasItsFiveNamesInRosterOrder) {
    // Must be an ASSERT: with unequal lengths the loop below could index past the end of the
    // roster.
    ASSERT_EQ(roster().size(), std::size(kNames));
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const Names& r = kNames[i];
        const Pet& p = roster()[int(i)];
        // flagName is a C string, so its characters have to be compared; EXPECT_EQ would compare
        // the two addresses.
        EXPECT_STREQ(p.flagName, r.flag) << "pet " << i + 1;
        EXPECT_EQ(p.activeName, r.active) << r.flag;
        EXPECT_EQ(p.favouriteName, r.favourite) << r.flag;
        EXPECT_EQ(p.arenaName, r.arena) << r.flag;
        EXPECT_EQ(p.grantName, r.grant) << r.flag;
    }
}

TEST(PetRoster, LookupsByEachKindOfName) {
    EXPECT_EQ(petByActiveName("Jack The Lantern"), petByFlag("JackLantern"));
    EXPECT_EQ(petByFavouriteName("Pumpkin"), petByFlag("JackLantern"));
    EXPECT_EQ(petByArenaName("Jack Lantern"), petByFlag("JackLantern"));
    // A name counts only in its own kind of lookup: "Pumpkin" finds the pet among favourites but
    // not among active names.
    EXPECT_EQ(petByActiveName("Pumpkin"), nullptr);
    EXPECT_EQ(petByFavouriteName("Jack The Lantern"), nullptr);
    // An empty name is no pet, although several pets lack one kind of name.
    EXPECT_EQ(petByArenaName(""), nullptr);
    EXPECT_EQ(petByFavouriteName(""), nullptr);
}

TEST(PetRoster, FavouriteNamesTurnIntoActiveNames) {
    // Of the 28 favourite names only this one and "Pumpkin" differ from the active name; the
    // others come back unchanged.
    EXPECT_EQ(activeNameFromFavourite("Raidleader"), "Raid Leader");
    EXPECT_EQ(activeNameFromFavourite("Pumpkin"), "Jack The Lantern");
    EXPECT_EQ(activeNameFromFavourite("Book"), "Book");
    EXPECT_EQ(activeNameFromFavourite("Stranger"), "Stranger");
    // Empty favourite slots are stored as empty strings, so an empty name has to pass through as
    // empty.
    EXPECT_EQ(activeNameFromFavourite(""), "");
    // Every favourite name lands on the active name the effects compare with.
    for (const Names& r : kNames)
        if (*r.favourite)
            EXPECT_EQ(activeNameFromFavourite(QString::fromLatin1(r.favourite)), r.active)
                << r.favourite;
}

TEST(PetRoster, LocationPetsOfTheLootsPetRoll) {
    const std::pair<const char*, const char*> places[] = {
        {"Hills", "Timberwolf"},
        {"Forest", "Treant"},
        {"Lake", "Toad"},
        {"Desert", "Scorpion"},
        {"Volcano", "FlamingCorgi"},
        {"Void", "ArcaneWisp"},
        {"Tower", "Imp"},
        {"Citadel", "EnchantedBook"},
        {"Sanctum", "Phoenix"},
        {"Frigid Throne", "IceRavager"},
        {"Noxious Spire", "BaneBeetle"},
        {"Ancient Rise", "TheLast"},
        {"Woodlands", "Beaver"},
        {"Quarry", "RockGolem"},
        {"Meadows", "Squirrel"},
        {"Mana Fields", "ManaSprite"},
        {"Maelstrom", "Stranger"},
    };
    // The places are written as display names with spaces, while the pets are given by flag, as
    // with "Void" and "ArcaneWisp".
    for (const auto& [place, flag] : places)
        EXPECT_EQ(petOfLocation(place), petByFlag(flag)) << place;
    EXPECT_EQ(petOfLocation("Nowhere"), nullptr);
    // The list above names 17 different pets, so a total of 17 also shows that no other row has a
    // roll location.
    int rolled = 0;
    for (const Pet& p : roster())
        rolled += p.rollLocation.isEmpty() ? 0 : 1;
    EXPECT_EQ(rolled, 17);
}

TEST(PetRoster, GroupsThatCountAndSave) {
    // The Pets entry opens for pets 1 to 25, the titles count 1 to 27, 1 to 28 are saved.
    EXPECT_TRUE(petByFlag("Krampus")->opensPetsMenu());
    // Each group is tested on both sides of its limit: Krampus is pet 25 and Chronos 26, Warbler
    // is 27 and the Stranger 28, and the Giga-Snail, 29, is the first that is not saved. Moving a
    // row in the roster would shift pets across these limits.
    EXPECT_FALSE(petByFlag("Chronos")->opensPetsMenu());
    EXPECT_TRUE(petByFlag("Warbler")->countsForTitles());
    EXPECT_FALSE(petByFlag("Stranger")->countsForTitles());
    EXPECT_TRUE(petByFlag("Stranger")->saved());
    EXPECT_FALSE(petByFlag("GigaSnail")->saved());
    EXPECT_FALSE(petByFlag("Minotaur")->saved());
}

TEST(PetRoster, EarnedTextAndImage) {
    // The message uses the grant name, "Enchanted Book", and not the active name "Book". The line
    // break sits inside the colour tag, ahead of the name.
    EXPECT_EQ(petEarnedText(*petByFlag("EnchantedBook")),
              "[center][color=cornflowerblue]\nEnchanted Book[/color]\nPet Earned!");
    // The picture follows the name "Magma Corgi", in lower case and without the space, and not the
    // flag FlamingCorgi.
    EXPECT_EQ(petByFlag("FlamingCorgi")->imagePath(), "assets/pets/temppets/magmacorgi.png");
    // 3.5 has an exact binary form, so comparing for equality is sound here; a chance such as 0.1
    // would need more care if the types differed.
    EXPECT_EQ(petByFlag("Dragon")->chance, 3.5);
}
