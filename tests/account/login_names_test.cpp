// Generated account names and passwords, and the older local save's fill-in rows.
#include "account/login_migration.h"
#include "account/login_names.h"
#include "scripted_rng.h"

#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using testing_support::ScriptedRng;

namespace {

// The sizes are tied to the ranges drawn in the tests below: 110 adjectives go with 0 to 109, 173
// nouns with 0 to 172, 7 separators with 0 to 6 and 76 characters with 0 to 75. Repeats count as
// entries of their own, so Paper is three times as likely as a noun listed once.
TEST(LoginNames, ListsHoldEveryEntryRepeatsIncluded) {
    EXPECT_EQ(account::AdjectiveList().size(), 110);
    EXPECT_EQ(account::AdjectiveList().front(), "Epic");
    EXPECT_EQ(account::AdjectiveList().back(), "Zany");
    const QStringList& nouns = account::NounList();
    EXPECT_EQ(nouns.size(), 173);
    EXPECT_EQ(nouns.count("Paper"), 3);
    for (const char* twice : {"Bear", "Fire", "Towel"})
        EXPECT_EQ(nouns.count(twice), 2) << twice;
    EXPECT_EQ(account::SeparatorList(), (QStringList{"_", "", "x", "-", "/", "$", "*"}));
    const QString& alphabet = account::PasswordList();
    EXPECT_EQ(alphabet.size(), 76);
    EXPECT_EQ(QSet<QChar>(alphabet.begin(), alphabet.end()).size(), 76) << "no repeats";
    EXPECT_TRUE(alphabet.endsWith("!@#$%^&*()-_=+"));
}

TEST(LoginNames, NameIsAdjectiveNounSeparatorNumberDrawnInThatOrder) {
    struct Case {
        qint64 adjective, noun, separator, number;
        const char* name;
    };
    // The rows cover both ends of each range. In the third, separator 6 is the last entry, the
    // star, which gives Angryrope*470.
    const Case cases[] = {
        {0, 0, 0, 0, "EpicAnkle_0"},
        {109, 60, 1, 10000, "Zanytruck10000"}, // the empty separator, a small-letter noun
        {5, 86, 6, 470, "Angryrope*470"},
        {1, 172, 5, 9, "RareZebra$9"},
    };
    for (const Case& c : cases) {
        ScriptedRng rng;
        rng.expect(0, 109, c.adjective)
            .expect(0, 172, c.noun)
            .expect(0, 6, c.separator)
            .expect(0, 10000, c.number);
        EXPECT_EQ(account::generateName(rng), c.name);
        rng.expectAllUsed();
    }
}

TEST(LoginNames, PasswordLengthIsDrawnFirstThenEachCharacter) {
    // Both ends of the length range are tried, and exactly that many character draws must follow.
    for (qint64 length : {12, 18}) {
        ScriptedRng rng;
        rng.expect(12, 18, length);
        // Alternates the first and the last character of the alphabet, a and +, so the password
        // begins a+a+.
        for (qint64 i = 0; i < length; ++i)
            rng.expect(0, 75, i % 2 ? 75 : 0);
        const QString password = account::generatePassword(rng);
        ASSERT_EQ(password.size(), length);
        EXPECT_TRUE(password.startsWith("a+a+"));
        rng.expectAllUsed();
    }
}

// Works on its own copy, because the migration changes the record in place.
QJsonObject migrated(QJsonObject record) {
    account::migrateOlderSave(record);
    return record;
}

TEST(OlderSaveFill, EachRowWritesItsGroupOnlyWhenItsKeyIsMissing) {
    // Has "Axe" but no "Stockpiles": only the stockpile row acts of the two.
    const QJsonObject axeOnly =
        migrated({{"Axe", 7}, {"Leprechaun", 1}, {"GearParticles", 0}, {"ActiveMount", "Omen"}});
    EXPECT_EQ(axeOnly["Axe"], 7);
    EXPECT_FALSE(axeOnly.contains("Shovel"));
    EXPECT_EQ(axeOnly["Stockpiles"], 0);
    EXPECT_EQ(axeOnly["StockpileCost"], 10000);
    EXPECT_EQ(axeOnly["Leprechaun"], 1);
    EXPECT_EQ(axeOnly["GearParticles"], 0);
    EXPECT_FALSE(axeOnly.contains("BonesVib"));
    // The four keys given plus Stockpiles and StockpileCost. One key that is present holds back
    // its whole group, as Axe does for Shovel and GearParticles for BonesVib.
    EXPECT_EQ(axeOnly.size(), 6);

    // Without "Axe" the tool row brings the stockpile keys too, and keeps a stockpile count.
    const QJsonObject noAxe = migrated({{"Stockpiles", 4}});
    for (const char* tool : {"Axe", "Shovel", "Wand", "Pickaxe"})
        EXPECT_EQ(noAxe[tool], 10) << tool;
    EXPECT_EQ(noAxe["Stockpiles"], 0) << "the tool row writes its whole group";
    EXPECT_EQ(noAxe["StockpileCost"], 10000);
    EXPECT_EQ(noAxe["Leprechaun"], 0);
    for (const char* flag : {"GearParticles", "Aspect", "RandomEventSound", "BonesVib"})
        EXPECT_EQ(noAxe[flag], 1) << flag;
    EXPECT_EQ(noAxe["ActiveMount"], "");
    EXPECT_EQ(noAxe["OmenTargetXP"], 2000000);
    EXPECT_EQ(noAxe["CelestialMultiplier"], 1);
    EXPECT_EQ(noAxe["BeastialMultiplier"], 10);
    EXPECT_EQ(noAxe["RadiantCurrentXP"], 0);
    EXPECT_EQ(noAxe["PetSound"], 1);
    EXPECT_EQ(noAxe["SteedFeed"], 0);
    // 1 + 6 tools/stockpiles + 16 flags + 1 + 28 steed keys + 2 sounds not yet set + 1.
    EXPECT_EQ(noAxe.size(), 1 + 6 + 16 + 1 + 28 + 2 + 1);
}

} // namespace
