/*
 * Draws the starting bonuses offered after an ascension and applies the one that is taken.
 * RollOffers() decides how many offers there are, picks a tier and then a key for each, and hands
 * the key to a button, which shows it and keeps it until the press. takeOffer() reads the key back
 * from that button, grants it and then sends the save. The keys are plain strings that link the
 * pools, the button faces and grant(), so a new one needs an entry in all three.
 */
#include "economy/offers.h"

#include "core/game_manager.h"
#include "economy/ascension_cinematic.h"
#include "economy/offer_buttons.h"

#include <algorithm>

namespace economy {

namespace {

// The four pools, rebuilt full for every draw; a key stands as often as it may be drawn.
QList<QString> pool(int tier) {
    // Adds the key n times; more copies mean both a better chance and more possible repeats within
    // one draw.
    auto many = [](QList<QString>& list, const char* key, int n) {
        for (int i = 0; i < n; ++i)
            list.append(QLatin1String(key));
    };
    // Even the smallest pool, Uncommon with 7 entries, outlasts a draw of six offers from the same
    // tier, so takeFirst() in RollOffers() does not meet an empty list.
    QList<QString> p;
    switch (tier) {
    case 0: // Common
        many(p, "RareGear", 2), many(p, "EpicGear", 2), many(p, "30Town", 2),
            many(p, "30Charms", 2);
        break;
    case 1: // Uncommon
        many(p, "LegendaryGear", 2), many(p, "MythicalGear", 1), many(p, "45Town", 2),
            many(p, "90Charms", 2);
        break;
    case 2: // Rare
        many(p, "MythicalGear", 2), many(p, "75Town", 4), many(p, "150Charms", 4);
        break;
    default: // Legendary
        many(p, "ShroudedGear", 2), many(p, "100Town", 2), many(p, "200Charms", 2),
            many(p, "Chronos", 2), many(p, "Warbler", 2);
        break;
    }
    return p;
}

// 1 to 8 Common, 9 to 14 Uncommon, 15 and 16 Rare, 0 Legendary.
int tierOf(qint64 draw) {
    // Zero has to be tested first, as it would also pass the test for Common below. Of the 17
    // values, 8 are Common, 6 Uncommon, 2 Rare and 1 Legendary.
    if (draw == 0) return 3;
    if (draw <= 8) return 0;
    if (draw <= 14) return 1;
    return 2;
}

// Grows by one offer for every two ascensions: a count of 5 gives 4 offers, 9 and above give 6.
// The result must not exceed kButtons, because RollOffers() uses it to index the buttons.
qint64 offersFor(qint64 deificCount) {
    if (deificCount <= 2) return 2;
    if (deificCount <= 4) return 3;
    if (deificCount <= 6) return 4;
    if (deificCount <= 8) return 5;
    return 6;
}

} // namespace

AscensionReward::AscensionReward(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("AscensionReward"), canvas),
      ReRollButton(new engine::Button(QStringLiteral("ReRollButton"), this)), root_(root) {
    hide();
    ReRollButton->setText(QStringLiteral("Reroll"));
    for (int i = 0; i < kButtons; ++i) {
        OfferButtons[i] = new OfferButton(QStringLiteral("OfferButton%1").arg(i + 1), this);
        // The array counts from 0, while button names and takeOffer() count from 1.
        connect(OfferButtons[i], &engine::Button::pressed, this, [this, i] { takeOffer(i + 1); });
    }
    connect(ReRollButton, &engine::Button::pressed, this,
            &AscensionReward::_on_re_roll_button_pressed);
}

void AscensionReward::RollOffers(const QString& Reroll) {
    QList<QString> pools[4] = {pool(0), pool(1), pool(2), pool(3)};
    // Example: with a DeificCount of 5, "No" gives 4 offers and a following reroll gives 3.
    if (Reroll == u"No")
        NumberOfOffers = offersFor(root_.DeificCount);
    else
        NumberOfOffers -= 1;
    // A reroll below one offer would leave nothing to take; the reroll button is gone by then.
    NumberOfOffers = std::max<qint64>(NumberOfOffers, 1);

    // Starts at the second button because at least one offer remains. With 3 offers, the buttons
    // at index 3, 4 and 5 are hidden.
    for (int i = 1; i < kButtons; ++i)
        if (NumberOfOffers < i + 1) OfferButtons[i]->hide();
    if (NumberOfOffers < 2) ReRollButton->hide();

    OfferTable.clear();
    for (qint64 i = 0; i < NumberOfOffers; ++i) {
        // A reference, not a copy: the key taken below leaves the pool for the rest of this draw,
        // so "MythicalGear" can come from the Uncommon pool only once.
        QList<QString>& p = pools[tierOf(root_.rng().randi_range(0, 16))];
        root_.rng().shuffle(p);
        const QString key = p.takeFirst();
        OfferTable.append(key);
        OfferButtons[i]->setOffer(key);
        OfferButtons[i]->Setup();
    }
}

void AscensionReward::grant(const QString& key) {
    core::GameManager& g = root_;
    // Sets every slot to the same value and opens the first regions in the order of the array:
    // "RareGear" gives 64 and opens Forest and Lake. regions may be at most 5, the length of that
    // array.
    auto gear = [&g](qint64 value, int regions) {
        for (auto& slot : g.Slots)
            slot.second = value;
        qint64* flags[] = {&g.Forest, &g.Lake, &g.Desert, &g.Volcano, &g.Void};
        for (int i = 0; i < regions; ++i)
            *flags[i] = 1;
    };
    // Count and cost are set together, so that the next purchase is priced for the level granted.
    auto town = [&g](qint64 count, double cost) {
        g.Mills = g.Armories = g.Stockpiles = count;
        g.MillCost = g.ArmoryCost = g.StockpileCost = cost;
    };
    auto charms = [&g](qint64 n) {
        g.WoodCharms = g.HerbCharms = g.OreCharms = g.GoldCharms = g.ManaCharms = n;
    };
    // A key without a branch here grants nothing.
    if (key == u"RareGear")
        gear(64, 2);
    else if (key == u"EpicGear")
        gear(256, 3);
    else if (key == u"LegendaryGear")
        gear(1024, 4);
    else if (key == u"MythicalGear")
        gear(4096, 5);
    else if (key == u"ShroudedGear")
        gear(16384, 5);
    else if (key == u"30Town")
        town(30, 23815);
    else if (key == u"45Town")
        town(45, 366000);
    else if (key == u"75Town")
        town(75, 87000000);
    else if (key == u"100Town")
        town(100, 8000000000);
    else if (key == u"30Charms")
        charms(30);
    else if (key == u"90Charms")
        charms(90);
    else if (key == u"150Charms")
        charms(150);
    else if (key == u"200Charms")
        charms(200);
    else if (key == u"Chronos")
        g.Chronos = 1;
    else if (key == u"Warbler")
        g.Warbler = 1;
}

void AscensionReward::takeOffer(int n) {
    // n counts from 1, so it is checked before it is used as an index.
    if (n < 1 || n > kButtons) return;
    grant(OfferButtons[n - 1]->Offer);
    if (auto* cinematic =
            root_.canvas()->require<AscensionCinematic>(QStringLiteral("AscensionCinematic")))
        cinematic->Typing = 2;
    hide();
    // Comes last, after the bonus has been written to the game state, so that the save is sent
    // with it already in place.
    root_.AscendSave();
}

} // namespace economy
