#include "pets/pet_roster.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace pets;

TEST(PetRoster, HoldsThirtyOnePetsWithDistinctFlagsAndActiveNames) {
    ASSERT_EQ(roster().size(), 31);
    QSet<QString> flags, active;
    for (const Pet& p : roster()) {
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
    petByFlag("Stranger")->owned(state) = 1;
    EXPECT_EQ(state.Stranger, 1);
    // Every flag points at its own field: setting one leaves the other thirty at 0.
    for (const Pet& p : roster()) {
        core::GameState s;
        p.owned(s) = 1;
        int set = 0;
        for (const Pet& q : roster())
            set += int(q.owned(s));
        EXPECT_EQ(set, 1) << p.flagName;
    }
}

TEST(PetRoster, NamesDifferWhereThePetsAreKnownByOtherNames) {
    struct Row {
        const char* flag;
        const char* active;
        const char* favourite;
        const char* arena;
        const char* grant;
    };
    const Row rows[] = {
        {"FlamingCorgi", "Magma Corgi", "Magma Corgi", "Magma Corgi", "Magma Corgi"},
        {"EnchantedBook", "Book", "Book", "Book", "Enchanted Book"},
        {"RockhopperPenguin", "Penguin", "Penguin", "Penguin", "Rockhopper Penguin"},
        {"RaidLeader", "Raid Leader", "Raidleader", "Raidleader", "Raidleader"},
        {"JackLantern", "Jack The Lantern", "Pumpkin", "Jack Lantern", "Jack Lantern"},
        {"ManaSprite", "Mana Sprite", "Mana Sprite", "", "Mana Sprite"},
        {"Chronos", "Chronos", "Chronos", "", ""},
        {"Stranger", "Stranger", "Stranger", "", "The Stranger"},
        {"GigaSnail", "Giga-Snail", "", "", ""},
    };
    for (const Row& r : rows) {
        const Pet* p = petByFlag(r.flag);
        ASSERT_TRUE(p) << r.flag;
        EXPECT_EQ(p->activeName, r.active);
        EXPECT_EQ(p->favouriteName, r.favourite);
        EXPECT_EQ(p->arenaName, r.arena);
        EXPECT_EQ(p->grantName, r.grant);
    }
}

TEST(PetRoster, LookupsByEachKindOfName) {
    EXPECT_EQ(petByActiveName("Jack The Lantern"), petByFlag("JackLantern"));
    EXPECT_EQ(petByFavouriteName("Pumpkin"), petByFlag("JackLantern"));
    EXPECT_EQ(petByArenaName("Jack Lantern"), petByFlag("JackLantern"));
    EXPECT_EQ(petByActiveName("Pumpkin"), nullptr);
    EXPECT_EQ(petByFavouriteName("Jack The Lantern"), nullptr);
    // An empty name is no pet, although several pets lack one kind of name.
    EXPECT_EQ(petByArenaName(""), nullptr);
    EXPECT_EQ(petByFavouriteName(""), nullptr);
}

TEST(PetRoster, FavouriteNamesTurnIntoActiveNames) {
    EXPECT_EQ(activeNameFromFavourite("Raidleader"), "Raid Leader");
    EXPECT_EQ(activeNameFromFavourite("Pumpkin"), "Jack The Lantern");
    EXPECT_EQ(activeNameFromFavourite("Book"), "Book");
    EXPECT_EQ(activeNameFromFavourite("Stranger"), "Stranger");
    EXPECT_EQ(activeNameFromFavourite(""), "");
    // Every favourite name lands on an active name the effects compare with.
    for (const Pet& p : roster())
        if (!p.favouriteName.isEmpty())
            EXPECT_EQ(activeNameFromFavourite(p.favouriteName), p.activeName);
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
    for (const auto& [place, flag] : places)
        EXPECT_EQ(petOfLocation(place), petByFlag(flag)) << place;
    EXPECT_EQ(petOfLocation("Nowhere"), nullptr);
    int rolled = 0;
    for (const Pet& p : roster())
        rolled += p.rollLocation.isEmpty() ? 0 : 1;
    EXPECT_EQ(rolled, 17);
}

TEST(PetRoster, GroupsThatCountAndSave) {
    // The Pets entry opens for pets 1 to 25, the titles count 1 to 27, 1 to 28 are saved.
    EXPECT_TRUE(petByFlag("Krampus")->opensPetsMenu());
    EXPECT_FALSE(petByFlag("Chronos")->opensPetsMenu());
    EXPECT_TRUE(petByFlag("Warbler")->countsForTitles());
    EXPECT_FALSE(petByFlag("Stranger")->countsForTitles());
    EXPECT_TRUE(petByFlag("Stranger")->saved());
    EXPECT_FALSE(petByFlag("GigaSnail")->saved());
    EXPECT_FALSE(petByFlag("Minotaur")->saved());
}

TEST(PetRoster, EarnedTextAndImage) {
    EXPECT_EQ(petEarnedText(*petByFlag("EnchantedBook")),
              "[center][color=cornflowerblue]\nEnchanted Book[/color]\nPet Earned!");
    EXPECT_EQ(petByFlag("FlamingCorgi")->imagePath(), "assets/pets/temppets/magmacorgi.png");
    EXPECT_EQ(petByFlag("Dragon")->chance, 3.5);
}
