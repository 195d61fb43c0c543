/*
 * Runs the ascension offers panel inside a test scene and checks how many offers are drawn, which
 * keys come up, what the buttons show and what taking an offer grants. The panel rolls once while
 * the scene loads, so the count of past ascensions has to be set in beforeStartUp. Later rolls are
 * steered by queueing expected random calls on scene.rng() first, in the order the panel makes
 * them. A button holds an offer's key: Setup() turns it into a face, and a click applies the
 * grant, hides the panel and moves the cinematic on.
 */
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "economy/ascension_cinematic.h"
#include "economy/offer_buttons.h"
#include "economy/offers.h"
#include "engine/timer.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using economy::AscensionReward;
using economy::OfferButton;
using testing_support::TestScene;

namespace {

struct OffersTest : ::testing::Test {
    // A record of nine ascensions: its load shows all six offers.
    TestScene scene{{.beforeStartUp = [](TestScene& s) { s.root().DeificCount = 9; }}};
    // The references point into scene, so scene has to stay declared above them: members are
    // initialised in declaration order.
    core::GameManager& root = scene.root();
    AscensionReward& offers = scene.find<AscensionReward>("Canvas/AscensionReward");

    // Both timers are halted before a test queues its draws, so neither can fire in the middle of
    // a script.
    void SetUp() override {
        root.townTimer().setPaused(true);
        root.monolith().pickTimer()->stop();
    }
    // Buttons count from 1 here, as they do for a player: button(1) is OfferButtons[0]. Nothing
    // checks n, so keep it within 1 to kButtons.
    OfferButton& button(int n) { return *offers.OfferButtons[n - 1]; }

    // One offer: the tier draw (0 Legendary, 1-8 Common, 9-14 Uncommon, 15-16 Rare), then
    // the shuffle of that pool scripted so that its entry `index` comes first.
    void scriptOffer(qint64 tierDraw, int poolSize, int index) {
        scene.rng().expect(0, 16, tierDraw);
        // The shuffle walks from the last entry down to 1 and swaps entry i with a drawn one from
        // 0 to i. Drawing i leaves the entry in place, and the single 0 at i == index brings that
        // entry to the front. For a pool of 10 and index 6 the draws are 9, 8, 7, 0, 5, 4, 3, 2,
        // 1. With index 0 no step matches and the order stays as it was.
        for (int i = poolSize - 1; i >= 1; --i)
            scene.rng().expect(0, i, i == index ? 0 : i);
    }
    // Offers that only need to be drawn, not chosen: Common, first entry. Each draw takes
    // its entry out of the pool.
    void scriptOffers(int n) {
        // The Common pool starts with eight entries, so three offers shuffle pools of 8, 7 and 6.
        // Each call begins at eight again, which expects every roll to start from a refilled pool.
        for (int i = 0; i < n; ++i)
            scriptOffer(1, 8 - i, 0);
    }
    int shown() {
        int n = 0;
        for (int i = 1; i <= AscensionReward::kButtons; ++i)
            n += button(i).visible();
        return n;
    }
};

} // namespace

TEST_F(OffersTest, TheCountFollowsTheAscensionsDoneBefore) {
    // Two offers are the base, one more comes at 3, 5, 7 and 9 ascensions, and six is the ceiling:
    // 15 gives no more than 9. The pairs sit on both sides of the steps.
    const std::pair<qint64, int> cases[] = {{0, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4},
                                            {6, 4}, {7, 5}, {8, 5}, {9, 6}, {15, 6}};
    for (const auto& [deific, count] : cases) {
        // The draw of the scene's own load, with the count of ascensions its record holds.
        TestScene fresh(
            {.beforeStartUp = [d = deific](TestScene& s) { s.root().DeificCount = d; }});
        auto& panel = fresh.find<AscensionReward>("Canvas/AscensionReward");
        EXPECT_EQ(panel.NumberOfOffers, count) << deific;
        EXPECT_EQ(panel.OfferTable.size(), count) << deific;
        for (int n = 1; n <= AscensionReward::kButtons; ++n) {
            const OfferButton& b = *panel.OfferButtons[n - 1];
            EXPECT_EQ(b.visible(), n <= count) << deific << " " << n;
            // A button past the count must have no key at all, not just be hidden, since this load
            // is the first roll it has seen.
            EXPECT_EQ(b.Offer.isEmpty(), n > count) << deific << " " << n;
        }
        EXPECT_TRUE(panel.ReRollButton->visible());
    }
}

TEST_F(OffersTest, RerollsCostAnOfferUntilOneIsLeftWithoutTheRerollButton) {
    const QString lastKey = button(6).Offer;
    const QString lastFace = button(6).text();
    // The load gave six offers, so the five clicks leave 5, 4, 3, 2 and 1. The reroll button is
    // still there at 2 and goes at 1, so a reroll can't bring the count to zero.
    for (int left = 5; left >= 1; --left) {
        scriptOffers(left);
        offers.ReRollButton->click();
        EXPECT_EQ(offers.NumberOfOffers, left);
        EXPECT_EQ(shown(), left);
        EXPECT_EQ(offers.ReRollButton->visible(), left >= 2);
    }
    scene.rng().expectAllUsed();
    // A hidden button keeps its last key and face.
    EXPECT_EQ(button(6).Offer, lastKey);
    EXPECT_EQ(button(6).text(), lastFace);
    // The first Common entry comes up again after five rolls, although each roll took it out,
    // because the pools are refilled between rolls.
    EXPECT_EQ(button(1).Offer, "RareGear");
}

TEST_F(OffersTest, EachTierDrawPicksItsPoolAndADrawTakesAnEntryOut) {
    scriptOffer(0, 10, 6);  // Legendary: Chronos
    scriptOffer(8, 8, 4);   // Common: 30Town
    scriptOffer(9, 7, 2);   // Uncommon: MythicalGear (its only entry)
    scriptOffer(14, 6, 2);  // Uncommon without it: 45Town moved up
    scriptOffer(15, 10, 9); // Rare: 150Charms
    scriptOffer(16, 9, 0);  // Rare, one entry fewer: MythicalGear
    offers.RollOffers(QStringLiteral("No"));
    scene.rng().expectAllUsed();
    // MythicalGear appears twice because the Uncommon and Rare pools are separate: taking the key
    // out of one leaves it in the other.
    EXPECT_EQ(offers.OfferTable, QStringList({"Chronos", "30Town", "MythicalGear", "45Town",
                                              "150Charms", "MythicalGear"}));
    EXPECT_EQ(button(1).Offer, "Chronos");
    EXPECT_EQ(button(1).text(), "Legendary Pet: Chronos\nGrind: Speed up time for 10s");
}

TEST_F(OffersTest, ButtonFacesBelongToTheKey) {
    struct Case {
        const char* key;
        const char* icon;
        QColor tint;
        const char* text;
    };
    const Case cases[] = {
        {"RareGear", "", QColor::fromRgbF(0, 1, 0, 1),
         "Common Starting Bonus:\nStart with Rare Gear"},
        {"MythicalGear", "assets/prestigemedal.png", QColor::fromRgbF(1, 0, 0, 1),
         "Common Starting Bonus:\nStart with Mythical Gear"},
        {"75Town", "assets/prestigestar.png", QColor::fromRgbF(0.7f, 0, 0, 1),
         "Rare Starting Bonus:\nAll Town stats start at 75"},
        {"200Charms", "assets/legendaryoffer.png", QColor::fromRgbF(0, 0.7f, 0, 1),
         "Legendary Starting Bonus:\nStart with 200 of each charm"},
        {"Warbler", "assets/pets/Warbler.png", QColor::fromRgbF(0.69f, 0.76f, 0.87f, 1),
         "Rare Pet: Warbler\nCrucible Offering: 3x Offering"},
        {"250kResources", "assets/prestigemedal.png", QColor::fromRgbF(0.2f, 0.2f, 0.7f, 1),
         "Uncommon Starting Bonus:\n250k of each resource"},
        {"5mResources", "assets/legendaryoffer.png", QColor::fromRgbF(0.2f, 0.2f, 0.7f, 1),
         "Legendary Starting Bonus:\n5m of each resource"},
        {"GigaSnail", "assets/pets/gigasnail.png", QColor::fromRgbF(0.69f, 0.76f, 0.87f, 1),
         "Uncommon Pet: Giga-Snail\nTrain Profession: 1.5x Experience"},
        {"RoyalGear", "assets/legendaryoffer.png", QColor::fromRgbF(0, 0.54f, 0.54f, 1),
         "Legendary Starting Bonus:\nStart with Royal Gear"},
    };
    // One button goes through all the keys, so each Setup() has to replace the icon, tint and text
    // left by the key before.
    OfferButton& b = button(1);
    for (const Case& c : cases) {
        b.setOffer(QString::fromLatin1(c.key));
        b.Setup();
        EXPECT_EQ(b.icon(), QString::fromLatin1(c.icon)) << c.key;
        EXPECT_EQ(b.modulate(), c.tint) << c.key;
        EXPECT_EQ(b.text(), QString::fromLatin1(c.text)) << c.key;
    }

    // An empty or unknown key leaves the face the button had.
    OfferButton fresh(QStringLiteral("Fresh"));
    fresh.setText(QStringLiteral("as placed"));
    for (const char* key : {"", "NoSuchOffer"}) {
        fresh.setOffer(QString::fromLatin1(key));
        fresh.Setup();
        EXPECT_EQ(fresh.text(), "as placed");
        EXPECT_EQ(fresh.modulate(), QColor(Qt::white));
    }
}

TEST_F(OffersTest, TakingAnOfferSetsItsGrantAndEndsTheCutScene) {
    struct Case {
        const char* key;
        std::function<void(core::GameManager&)> check;
    };
    auto gear = [](qint64 value, qint64 regions) {
        // The check copies value and regions because it runs after gear() has returned. Regions
        // open in the order of the flags array: RareGear, with 2, sets Forest and Lake to 1 and
        // leaves the other three at 0.
        return [=](core::GameManager& g) {
            for (const auto& slot : g.Slots)
                EXPECT_EQ(slot.second, value) << slot.first.toStdString();
            const qint64 flags[] = {g.Forest, g.Lake, g.Desert, g.Volcano, g.Void};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(flags[i], i < regions ? 1 : 0) << value << " region " << i;
        };
    };
    // The cost has to be 64 bits wide: the 8000000000 of 100Town doesn't fit in 32.
    auto town = [](qint64 count, qint64 cost) {
        return [=](core::GameManager& g) {
            EXPECT_EQ(g.Mills, count);
            EXPECT_EQ(g.Armories, count);
            EXPECT_EQ(g.Stockpiles, count);
            EXPECT_EQ(g.MillCost, cost);
            EXPECT_EQ(g.ArmoryCost, cost);
            EXPECT_EQ(g.StockpileCost, cost);
        };
    };
    auto charms = [](qint64 n) {
        return [=](core::GameManager& g) {
            for (qint64 c : {g.WoodCharms, g.HerbCharms, g.OreCharms, g.GoldCharms, g.ManaCharms})
                EXPECT_EQ(c, n);
            EXPECT_EQ(g.MGoldCharms, 0); // the mega charms stay as they were
        };
    };
    const Case cases[] = {
        {"RareGear", gear(64, 2)},
        {"EpicGear", gear(256, 3)},
        {"LegendaryGear", gear(1024, 4)},
        {"MythicalGear", gear(4096, 5)},
        {"ShroudedGear", gear(16384, 5)},
        {"30Town", town(30, 23815)},
        {"45Town", town(45, 366000)},
        {"75Town", town(75, 87000000)},
        {"100Town", town(100, 8000000000)},
        {"30Charms", charms(30)},
        {"90Charms", charms(90)},
        {"150Charms", charms(150)},
        {"200Charms", charms(200)},
        {"Chronos", [](core::GameManager& g) { EXPECT_EQ(g.Chronos, 1); }},
        {"Warbler", [](core::GameManager& g) { EXPECT_EQ(g.Warbler, 1); }},
        // No grant, and the ascension still ends.
        {"5kResources", [](core::GameManager& g) { EXPECT_EQ(g.Gold, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key gets its own scene so that one grant can't show up in the next check. Nine
        // ascensions also make sure the fourth button has an offer to replace.
        TestScene fresh({.beforeStartUp = [](TestScene& s) { s.root().DeificCount = 9; }});
        auto& panel = fresh.find<AscensionReward>("Canvas/AscensionReward");
        auto& cinematic = fresh.find<economy::AscensionCinematic>("Canvas/AscensionCinematic");
        // The cinematic is put at step 1 and the panel shown by hand, so that the move to 2 and
        // the hidden panel can only come from the click.
        cinematic.Typing = 1;
        panel.show();
        // The fourth button: the handlers read their own button.
        panel.OfferButtons[3]->setOffer(QString::fromLatin1(c.key));
        panel.OfferButtons[3]->click();
        c.check(fresh.root());
        EXPECT_EQ(cinematic.Typing, 2);
        EXPECT_FALSE(panel.visible());
    }
}

TEST_F(OffersTest, TheLoadDrawsTheOffersHidden) {
    EXPECT_EQ(offers.NumberOfOffers, 6);
    EXPECT_EQ(offers.OfferTable.size(), 6);
    EXPECT_FALSE(offers.visible());
}
