/*
 * Presses the store's buttons in a test scene and compares captions, enabled states, key counts
 * and the resources left on the root object. Each test builds its own TestScene, so no purchase
 * carries over into another test. Key tests write resources straight to the root, pick an amount
 * with setAmount where the default of 1 will not do, and then read or press a key button. Region
 * purchases need no amount. The opening tests go through the navigation's store entry, because
 * opening is what refreshes the region captions, the key section and the map's key costs.
 */
#include "core/game_manager.h"
#include "engine/rich_label.h"
#include "shell_scene.h"

#include <gtest/gtest.h>

using namespace shell_test;

namespace {
// The order is that of the price columns and labels in the price test, which walks all three by
// one index. CountrySideButton sells the Tower key.
const char* const kKeyButtons[] = {"CountrySideButton",  "CitadelButton",      "SanctumButton",
                                   "FrigidThroneButton", "NoxiousSpireButton", "AncientRiseButton"};

engine::Button& keyButton(TestScene& s, const char* name) {
    return *store(s).keyButton(QString::fromLatin1(name));
}
// Mind the argument order: gold, wood, herbs, ore, while the captions name herbs before wood. Only
// the fields are written, so tests follow this with a press that makes the store look at them.
void setResources(TestScene& s, qint64 gold, qint64 wood, qint64 herbs, qint64 ore) {
    s.root().Gold = gold;
    s.root().Wood = wood;
    s.root().Herbs = herbs;
    s.root().Ore = ore;
}
// Goes through the buttons rather than writing BuyAmount, so the store's own handling of a new
// amount runs. 999999 selects Max and is not a number of keys.
void setAmount(TestScene& s, qint64 amount) {
    economy::Store& st = store(s);
    const std::pair<qint64, engine::Button*> buttons[] = {
        {1, st.Buykey1},       {5, st.Buykey5},       {10, st.Buykey10},
        {50, st.Buykey50},     {100, st.Buykey100},   {500, st.Buykey500},
        {1000, st.Buykey1000}, {5000, st.Buykey5000}, {999999, st.BuyMax}};
    for (const auto& [value, b] : buttons)
        if (value == amount) return b->press();
    // FAIL returns from this helper alone; the calling test carries on with the amount it had
    // before.
    FAIL() << "no amount button for " << amount;
}
} // namespace

// Each price is the amount times the single-key price in the first row: 5 Noxious keys at 512m
// make 2560m, shown as 2.56b, and 500 Ancient keys at 2b show as 1t. The rows cross the steps from
// m to b and from b to t.
TEST(StorePrices, EachAmountShowsItsPriceText) {
    // Rows: amount, then the six keys from the Tower to Ancient Rise.
    const std::vector<std::vector<const char*>> table{
        {"1", "1m", "4m", "16m", "128m", "512m", "2b"},
        {"5", "5m", "20m", "80m", "640m", "2.56b", "10b"},
        {"10", "10m", "40m", "160m", "1.28b", "5.12b", "20b"},
        {"50", "50m", "200m", "800m", "6.4b", "25.6b", "100b"},
        {"100", "100m", "400m", "1.6b", "12.8b", "51.2b", "200b"},
        {"500", "500m", "2b", "8b", "64b", "256b", "1t"},
        {"1000", "1b", "4b", "16b", "128b", "512b", "2t"},
        {"5000", "5b", "20b", "80b", "640b", "2.56t", "10t"},
    };
    const char* const labels[] = {"Tower Key",  "Citadel Key", "Sanctum Key",
                                  "Frigid Key", "Noxious Key", "Ancient Key"};
    TestScene s;
    for (const auto& row : table) {
        SCOPED_TRACE(row[0]);
        setAmount(s, QByteArray(row[0]).toLongLong());
        // Column 0 holds the amount, so the price of key k sits at k + 1.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(keyButton(s, kKeyButtons[k]).text(),
                      QStringLiteral("\n%1\n(0)\n\n%2 Gold, Herbs,\nWood, and Ore")
                          .arg(labels[k], row[k + 1]));
    }
    setAmount(s, 999999);
    // Split at newlines, a caption has an empty piece, the label, the count and another empty
    // piece as 0 to 3, so the price text starts at piece 4.
    for (const char* key : kKeyButtons)
        EXPECT_EQ(keyButton(s, key).text().section('\n', 4), "Lots of\nresources!") << key;
}

TEST(StorePrices, FreshStoreAndCounterAfterAPurchase) {
    TestScene s;
    EXPECT_EQ(store(s).BuyAmount, 1);
    EXPECT_EQ(keyButton(s, "CountrySideButton").text(),
              "\nTower Key\n(0)\n\n1m Gold, Herbs,\nWood, and Ore");
    EXPECT_EQ(store(s).KeyCallout->text(),
              "[center][font_size=30][color=lightcoral]0[/color] / [color=darkcyan]0[/color] / "
              "[color=khaki]0[/color] / [color=dodgerblue]0[/color] / [color=olivedrab]0[/color] "
              "/ [color=plum]0");

    setResources(s, 2000000000, 2000000000, 2000000000, 2000000000);
    // Written behind the store's back: the callout must show this 7 after a Sanctum purchase,
    // which proves that buying one key redraws the other counters too.
    s.root().CitadelKeys = 7;
    setAmount(s, 50);
    keyButton(s, "SanctumButton").press();
    EXPECT_EQ(s.root().SanctumKeys, 50);
    EXPECT_EQ(keyButton(s, "SanctumButton").text(),
              "\nSanctum Key\n(50)\n\n800m Gold, Herbs,\nWood, and Ore");
    EXPECT_EQ(store(s).KeyCallout->text(),
              "[center][font_size=30][color=lightcoral]0[/color] / [color=darkcyan]7[/color] / "
              "[color=khaki]50[/color] / [color=dodgerblue]0[/color] / [color=olivedrab]0[/color] "
              "/ [color=plum]0");
}

TEST(KeyPurchases, ButtonsEnableByWhatTheAmountCosts) {
    TestScene s;
    engine::Button& tower = keyButton(s, "CountrySideButton");
    // Five Tower keys cost 5000000 of each resource, so gold is one short while the other three
    // suffice. One key at 1000000 is then affordable.
    setResources(s, 4999999, 9000000, 9000000, 9000000);
    setAmount(s, 5);
    EXPECT_TRUE(tower.disabled());
    setAmount(s, 1);
    EXPECT_FALSE(tower.disabled());

    // 5000 Tower keys take 5 billion of each resource.
    setResources(s, 5000000000, 5000000000, 5000000000, 5000000000);
    setAmount(s, 5000);
    EXPECT_FALSE(tower.disabled());
    s.root().Herbs -= 1;
    // Picking the same amount again makes the store judge the button against the lowered herbs.
    setAmount(s, 5000);
    EXPECT_TRUE(tower.disabled());

    // Max wants one key's price of the scarcest resource.
    setResources(s, 999999, 9000000, 9000000, 9000000);
    setAmount(s, 999999);
    EXPECT_TRUE(tower.disabled());
    // A press from the program on the disabled button must change neither the keys nor the
    // resources.
    tower.press();
    EXPECT_EQ(s.root().TowerKeys, 0);
    EXPECT_EQ(s.root().Gold, 999999);
    EXPECT_EQ(s.root().Wood, 9000000);
}

TEST(KeyPurchases, MaxBuysWhatTheScarcestResourcePaysFor) {
    TestScene s;
    // Gold is scarcest: 3500000 / 1000000 rounds down to 3 keys. Each resource then pays 3000000,
    // which leaves the 500000 gold as a remainder and not as part of a key.
    setResources(s, 3500000, 9000000, 5000000, 4200000);
    setAmount(s, 999999);
    keyButton(s, "CountrySideButton").press();
    EXPECT_EQ(s.root().TowerKeys, 3);
    EXPECT_EQ(s.root().Gold, 500000);
    EXPECT_EQ(s.root().Wood, 6000000);
    EXPECT_EQ(s.root().Herbs, 2000000);
    EXPECT_EQ(s.root().Ore, 1200000);
    EXPECT_EQ(keyButton(s, "CountrySideButton").text(), "\nTower Key\n(3)\n\nLots of\nresources!");
}

TEST(KeyPurchases, FixedAmountPaysInFullOrNotAtAll) {
    TestScene s;
    engine::Button& ancient = keyButton(s, "AncientRiseButton");
    // Exactly one Ancient key at the default amount of 1, so all four resources end at 0 and the
    // button must turn disabled without the amount being picked again.
    setResources(s, 2000000000, 2000000000, 2000000000, 2000000000);
    ancient.press();
    EXPECT_EQ(s.root().AncientKeys, 1);
    for (qint64 left : {s.root().Gold, s.root().Wood, s.root().Herbs, s.root().Ore})
        EXPECT_EQ(left, 0);
    EXPECT_TRUE(ancient.disabled());

    // Not affordable: nothing moves.
    setResources(s, 40000000, 40000000, 39999999, 40000000);
    // Ten Citadel keys cost 40000000 of each; herbs are one short, and the gold, wood and ore that
    // would suffice must not buy a smaller number.
    setAmount(s, 10);
    keyButton(s, "CitadelButton").press();
    EXPECT_EQ(s.root().CitadelKeys, 0);
    EXPECT_EQ(s.root().Herbs, 39999999);
}

TEST(RegionPurchases, ExactPriceBuysOneGoldLessDoesNothing) {
    TestScene s;
    engine::Button& forest = *store(s).regionButton("Forest");
    s.root().Gold = 299;
    forest.press();
    EXPECT_EQ(s.root().Forest, 0);
    EXPECT_EQ(s.root().Gold, 299);
    // Unlike the key buttons, a region button stays enabled when gold is short; the press itself
    // checks the price. It turns disabled once the region is owned.
    EXPECT_FALSE(forest.disabled());

    s.root().Gold = 300;
    forest.click();
    EXPECT_EQ(s.root().Forest, 1);
    EXPECT_EQ(s.root().Gold, 0);
    EXPECT_TRUE(forest.disabled());
    EXPECT_EQ(forest.text(), "Forest\nUnlocked");
}

TEST(RegionPurchases, EachRegionHasItsPrice) {
    // The member pointer names the flag each purchase has to set on the root.
    const std::tuple<const char*, qint64 core::GameState::*, qint64> regions[] = {
        {"Lake", &core::GameState::Lake, 3000},
        {"Desert", &core::GameState::Desert, 15000},
        {"Volcano", &core::GameState::Volcano, 150000},
        {"Void", &core::GameState::Void, 1500000},
    };
    for (const auto& [name, flag, price] : regions) {
        SCOPED_TRACE(name);
        TestScene s;
        // The spare 7 shows that exactly the price is taken, not the whole purse.
        s.root().Gold = price + 7;
        store(s).regionButton(name)->press();
        EXPECT_EQ(s.root().*flag, 1);
        EXPECT_EQ(s.root().Gold, 7);
        EXPECT_EQ(store(s).regionButton(name)->text(), QString(name) + "\nUnlocked");
    }
}

TEST(StoreOpening, CaptionsRegionsAndTheKeySection) {
    TestScene s;
    // Ownership is written straight to the root, so the captions checked below have to come from
    // opening the store.
    s.root().Hills = 1;
    s.root().Desert = 1;
    economy::Store& st = store(s);
    nav(s).toggle_menu();
    nav(s).StoreButton->press();
    EXPECT_EQ(st.regionButton("Hills")->text(), "Hills\nUnlocked");
    EXPECT_EQ(st.regionButton("Desert")->text(), "Desert\nUnlocked");
    EXPECT_TRUE(st.regionButton("Hills")->disabled());
    EXPECT_TRUE(st.regionButton("Desert")->disabled());
    EXPECT_FALSE(st.regionButton("Lake")->disabled());
    // Below Mythical gear the key section stays as the layout has it.
    EXPECT_FALSE(st.DungeonUnlocks->visible());
    EXPECT_TRUE(st.DungeonCallout2->visible());

    setAllSlots(s, 4096);
    // A cost far from the base value, so that the check for 1000000 below shows the opening wrote
    // it back.
    map(s).TowerKeyCost = 5;
    nav(s).toggle_menu();
    nav(s).StoreButton->press();
    EXPECT_FALSE(st.DungeonCallout2->visible());
    for (engine::Control* c : std::initializer_list<engine::Control*>{
             st.DungeonUnlocks, st.KeyCallout, st.Label3, st.Buykey1, st.BuyMax, st.Buykey10,
             st.Buykey50, st.Buykey100, st.Buykey500, st.Buykey1000, st.Buykey5000})
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    // The 5 button is the one amount that stays hidden when the section appears.
    EXPECT_FALSE(st.Buykey5->visible());
    EXPECT_EQ(map(s).TowerKeyCost, 1000000);

    // Once shown, the section stays, also when the gear falls back.
    s.root().Slots["Legs"] = 1;
    nav(s)._on_buy_keys_button_pressed();
    EXPECT_TRUE(st.DungeonUnlocks->visible());
}

// The opening tests the key buttons before it sets the base costs, so the first opening goes
// by the costs the map element holds and every later one by the base costs.
TEST(StoreOpening, KeyButtonsFollowTheMapsCostsUntilTheOpeningResetsThem) {
    TestScene s;
    setAllSlots(s, 4096);
    setResources(s, 10, 10, 10, 10);
    // Only the Tower cost is lowered. The Citadel keeps a cost above the 10 of each resource and
    // must stay disabled on the same opening.
    map(s).TowerKeyCost = 5;
    nav(s).StoreButton->press();
    EXPECT_FALSE(keyButton(s, "CountrySideButton").disabled()) << "10 of each pays 5";
    EXPECT_TRUE(keyButton(s, "CitadelButton").disabled());
    EXPECT_EQ(map(s).TowerKeyCost, 1000000);
    nav(s).StoreButton->press();
    EXPECT_TRUE(keyButton(s, "CountrySideButton").disabled()) << "the base cost now";
}
