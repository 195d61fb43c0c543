/*
 * Checks the window that describes one pet: asked by favourite name, it fills in the title,
 * picture, effect and biography and shows itself. The text is composed at the moment of asking
 * from the steed levels and the town name, so the tests set those first and then ask. A key it
 * does not know opens the window with its earlier contents, which several checks have to allow
 * for.
 */
#include "pets/pet_description.h"
#include "pets/pet_roster.h"
#include "pets/pets_panel.h"
#include "pets/steeds.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// The two headings differ only in the colon before the closing tag, so neither string contains the
// other and a contains() check tells them apart.
const QString kBiographyColon =
    QStringLiteral("\n\n\n[font_size=25][center][color=yellow]Biography:[/color]\n[font_size=22]");
const QString kBiography =
    QStringLiteral("\n\n\n[font_size=25][center][color=yellow]Biography[/color]\n[font_size=22]");

struct DescriptionTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    pets::Steeds& steeds = root.steeds();
    pets::PetDescription& window = scene.find<pets::PetDescription>("Canvas/Pets/PetDescription");

    // Writes both levels, so a test that varies one steed puts the other back to its given value.
    // The multipliers must be applied after the levels are written, or the new levels would not
    // reach the percentages.
    void setLevels(qint64 beastial, qint64 radiant) {
        steeds.BeastialLevel = beastial;
        steeds.RadiantLevel = radiant;
        steeds.applyLevelMultipliers();
    }
    // For an unknown key this returns the text of the pet shown before, not an empty string.
    QString shown(const char* key) {
        window.PetInfo(QString::fromLatin1(key));
        return window.Description->text();
    }
};

TEST_F(DescriptionTest, ShowsTitlePictureAndEffectOfTheAskedPet) {
    EXPECT_FALSE(window.visible());
    window.PetInfo("Book");
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.PetTitle->text(),
              "[font_size=55][center][color=darkcyan]Enchanted Tome[/color]");
    EXPECT_EQ(window.PetSprite->texture(), "assets/pets/temppets/book.png");
    EXPECT_EQ(window.PetSprite->modulate(), QColor::fromRgbF(0, 0.55f, 0.55f, 1));
    EXPECT_TRUE(window.Description->text().startsWith(
        "[font_size=25][center][color=yellow]Effect:[/color]\n[font_size=22]Whenever you fill "
        "the Progress Bar, Enchanted Tome has a [color=green]10.0%[/color] chance to reduce"));
}

TEST_F(DescriptionTest, ChanceScalesWithTheBeastialSteed) {
    struct Case {
        const char* key;
        qint64 level;
        const char* percent;
    };
    // Each Beastial level adds a tenth of the base chance: Timberwolf's 30% becomes 30 × 1.1 =
    // 33.0 at level 1 and 30 × 2 = 60.0 at level 10. Bunny starts from 15% and Imp from 5%, giving
    // 15 × 1.1 = 16.5 and 5 × 1.3 = 6.5.
    for (const Case& c :
         {Case{"Timberwolf", 0, "30.0"}, Case{"Timberwolf", 1, "33.0"},
          Case{"Timberwolf", 10, "60.0"}, Case{"Penguin", 0, "50.0"}, Case{"Penguin", 10, "100.0"},
          Case{"Bunny", 1, "16.5"}, Case{"Imp", 3, "6.5"}}) {
        setLevels(c.level, 0);
        EXPECT_TRUE(
            shown(c.key).contains(QStringLiteral("[color=green]") + c.percent + "%[/color] chance"))
            << c.key << " at " << c.level;
    }
}

TEST_F(DescriptionTest, GatheringPetsShowARangeScaledByTheRadiantSteed) {
    struct Case {
        qint64 level;
        const char* low;
        const char* high;
    };
    // Both ends of the range grow by a tenth per Radiant level, 40 to 70 becoming 44 to 77, and
    // the upper end may pass 100. The 15.0% chance stays put because the Beastial level is 0.
    for (const Case& c :
         {Case{0, "40.0", "70.0"}, Case{1, "44.0", "77.0"}, Case{10, "80.0", "140.0"}}) {
        setLevels(0, c.level);
        EXPECT_TRUE(shown("Beaver").contains(
            QStringLiteral("[color=green]15.0%[/color] chance to grant you a random amount of "
                           "Wood, between [color=yellow]") +
            c.low + "[/color] % and [color=yellow]" + c.high + "%[/color] of your Power." +
            kBiography))
            << c.level;
    }
    EXPECT_TRUE(shown("Mana Sprite").contains("random amount of Mana, between"));
}

TEST_F(DescriptionTest, EveryFavouriteNameButTheStrangersHasARowAndOnlyFourAColon) {
    int rows = 0;
    for (const pets::Pet& pet : pets::roster()) {
        if (pet.favouriteName.isEmpty() || pet.favouriteName == "Stranger") continue;
        // An unknown key leaves the old title standing, so without this reset a pet lacking a row
        // would pass on the title of the pet before it.
        window.PetTitle->setText(QString());
        const QString text = shown(pet.favouriteName.toLatin1().constData());
        ASSERT_FALSE(window.PetTitle->text().isEmpty()) << pet.flagName;
        ++rows;
        EXPECT_TRUE(text.startsWith("[font_size=25][center][color=yellow]Effect:[/color]"));
        const bool colon =
            QStringList{"Timberwolf", "Treant", "Toad", "Scorpion"}.contains(pet.favouriteName);
        EXPECT_EQ(text.contains(kBiographyColon), colon) << pet.flagName;
        EXPECT_EQ(text.contains(kBiography), !colon) << pet.flagName;
    }
    // 31 pets less the Stranger and the three without a favourite name.
    EXPECT_EQ(rows, 27);
}

TEST_F(DescriptionTest, UnknownKeysKeepWhatTheWindowShowedEvenAfterClosing) {
    window.PetInfo("Toad");
    const QString title = window.PetTitle->text();
    const QString text = window.Description->text();
    window.CloseDescrip->click();
    EXPECT_FALSE(window.visible());
    // These are near misses: active names where the window expects favourite names, a pet without
    // a row, a wrong capital and an empty key.
    for (const char* key : {"Jack The Lantern", "Raid Leader", "Stranger", "toad", ""}) {
        window.PetInfo(QString::fromLatin1(key));
        EXPECT_TRUE(window.visible()) << key;
        EXPECT_EQ(window.PetTitle->text(), title) << key;
        EXPECT_EQ(window.Description->text(), text) << key;
    }
}

TEST_F(DescriptionTest, TownNameGoesInAsPlainTextAndAnOpenWindowKeepsItsText) {
    root.TownName = "Oakham";
    EXPECT_TRUE(shown("Bunny").contains("As they say in Oakham:"));
    EXPECT_TRUE(shown("Book").contains("back to Oakham wrapped"));
    // Changes while open show only when the pet is asked for again.
    root.TownName.clear();
    // Neither the cleared name nor the new level alters the open text. The next ask picks up both:
    // the empty name leaves two spaces in a row, and the Book's 10.0% doubles to 20.0%.
    setLevels(10, 0);
    EXPECT_TRUE(window.Description->text().contains("back to Oakham wrapped"));
    EXPECT_TRUE(shown("Book").contains("back to  wrapped"));
    EXPECT_TRUE(window.Description->text().contains("[color=green]20.0%"));
    // A name holding markup is shown as written, not read as tags.
    root.TownName = "[color=red]Red";
    // This rules out the raw markup only; it does not fix how the name is escaped.
    EXPECT_FALSE(shown("Pumpkin").contains("into [color=red]Red"));
}

TEST_F(DescriptionTest, WarblerBiographyIsTheHoldersSongWithItsMarksIntact) {
    const QString song = pets::WarblerText::WarbleLanguage();
    ASSERT_NE(root.find("WarblerText"), nullptr);
    // The song can be reached through the static function and through the object's property, and
    // both must give the same text.
    EXPECT_EQ(root.find("WarblerText")->property("WarbleLanguage").toString(), song);
    EXPECT_TRUE(shown("Warbler").endsWith(kBiography + song));

    const QStringList lines = song.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    // This range is Unicode's block of combining diacritical marks, which stack on the letter
    // before them.
    auto isMark = [](QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; };
    for (int i : {0, 2})
        EXPECT_TRUE(std::none_of(lines[i].begin(), lines[i].end(), isMark)) << i;
    EXPECT_EQ(lines[0].size(), 44);
    EXPECT_EQ(lines[2].size(), 23);
    int letters = 0, stacked = 0, tallest = 0, run = 0;
    // A run of marks is counted only when the next letter arrives, so the added space closes the
    // last run. The space is itself counted as a letter, hence the 1 taken off below. For "a" with
    // two marks followed by "b", letters ends at 3, stacked at 1 and tallest at 2.
    for (QChar c : lines[1] + u' ') {
        if (isMark(c)) {
            ++run;
            continue;
        }
        if (letters > 0 && run > 0) ++stacked;
        tallest = std::max(tallest, run);
        run = 0;
        ++letters;
    }
    EXPECT_EQ(letters - 1, 156);
    EXPECT_EQ(stacked, 145);
    EXPECT_EQ(tallest, 58);
    // With 156 letters, more than 2000 code units means over 1844 marks, so a song stripped or cut
    // short on its way here fails.
    EXPECT_GT(lines[1].size(), 2000);
}

TEST_F(DescriptionTest, PetsPanelInfoButtonsAndSharedCloseButtonReachTheWindow) {
    root.pets()
        .listButton(*pets::petByFavouriteName("Raidleader"))
        ->find<engine::Button>("PetInfoButton")
        ->press();
    EXPECT_EQ(window.PetTitle->text(), "[font_size=55][center][color=red]Raidleader[/color]");
    // The panel's shared close button hides the description too, even though the panel was never
    // slid open here.
    root.pets().closeButton()->press();
    EXPECT_FALSE(window.visible());
}

} // namespace
