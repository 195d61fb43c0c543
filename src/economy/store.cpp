/*
 * Builds the store's buttons from the region and dungeon tables and keeps the key texts in step
 * with the chosen amount. A press on an amount button goes through chooseAmount, which stores
 * BuyAmount, rewrites the key counter and prices, and then has the map refresh its own buttons.
 * Nothing here spends resources or connects the region and key buttons. Those are found again by
 * name, so the names given in the constructor and the ones used for lookup have to stay the same.
 */
#include "economy/store.h"

#include "challenges/dungeon_table.h"
#include "core/game_manager.h"
#include "engine/change.h"
#include "engine/number_format.h"
#include "shell/locations.h"
#include "shell/world_map.h"

#include <QLocale>

namespace economy {

namespace {
engine::Button* button(const QString& name, QObject* parent, bool visible = true) {
    auto* b = new engine::Button(name, parent);
    b->setVisible(visible);
    return b;
}
} // namespace

Store::Store(core::GameManager& root, engine::Node* parent)
    : engine::Panel(QStringLiteral("Store"), parent),
      MapUnlocks(new engine::Control(QStringLiteral("MapUnlocks"), this)),
      DungeonUnlocks(new engine::Control(QStringLiteral("DungeonUnlocks"), this)),
      DungeonCallout2(new engine::RichLabel(QStringLiteral("DungeonCallout2"), this)),
      KeyCallout(new engine::RichLabel(QStringLiteral("KeyCallout"), this)),
      Label3(new engine::Label(QStringLiteral("Label3"), this)),
      CurrencyCallout(new engine::RichLabel(QStringLiteral("CurrencyCallout"), this)),
      // The key section waits until every slot is Mythical; the store's opener shows it.
      Buykey1(button(QStringLiteral("Buykey1"), this, false)),
      Buykey5(button(QStringLiteral("Buykey5"), this, false)),
      Buykey10(button(QStringLiteral("Buykey10"), this, false)),
      Buykey50(button(QStringLiteral("Buykey50"), this, false)),
      Buykey100(button(QStringLiteral("Buykey100"), this, false)),
      Buykey500(button(QStringLiteral("Buykey500"), this, false)),
      Buykey1000(button(QStringLiteral("Buykey1000"), this, false)),
      Buykey5000(button(QStringLiteral("Buykey5000"), this, false)),
      BuyMax(button(QStringLiteral("BuyMax"), this, false)), root_(root) {
    // The name built here, region plus "Button", is the one regionButton searches for. A price of
    // 1500000 is written as "1,500,000 Gold" under the region's name, while a price of 0 leaves
    // the name alone.
    for (const shell::Region& r : shell::regionTable()) {
        engine::Button* b = button(r.name + QStringLiteral("Button"), MapUnlocks);
        // The price in full: the short format would read "1500.0k" for the Void.
        b->setText(r.price ? QStringLiteral("%1\n%2 Gold")
                                 .arg(r.name, QLocale(QLocale::English).toString(r.price))
                           : r.name);
    }
    // These buttons have to exist before the constructor's last call, because UpdateKeyPrices
    // looks up each one by its table name and writes to it.
    for (const challenges::DungeonInfo& d : challenges::dungeonTable())
        button(d.storeButton, DungeonUnlocks, false);
    DungeonUnlocks->hide();
    KeyCallout->hide();
    Label3->hide();
    Label3->setText(QStringLiteral("Keys per press"));
    DungeonCallout2->setText(
        QStringLiteral("[center]Dungeon keys are sold here once all ten gear slots are Mythical."));

    const QList<QPair<engine::Button*, void (Store::*)()>> amounts{
        {Buykey1, &Store::_on_buykey_1_pressed},
        {Buykey5, &Store::_on_buykey_5_pressed},
        {Buykey10, &Store::_on_buykey_10_pressed},
        {Buykey50, &Store::_on_buykey_50_pressed},
        {Buykey100, &Store::_on_buykey_100_pressed},
        {Buykey500, &Store::_on_buykey_500_pressed},
        {Buykey1000, &Store::_on_buykey_1000_pressed},
        {Buykey5000, &Store::_on_buykey_5000_pressed},
        {BuyMax, &Store::_on_buy_max_pressed},
    };
    for (const auto& [b, handler] : amounts)
        connect(b, &engine::Button::pressed, this, handler);
    // BuyAmount is still 1 here, so the first texts show the price of a single key.
    UpdateKeyPrices();
}

engine::Button* Store::regionButton(const QString& region) const {
    return MapUnlocks->find<engine::Button>(region + QStringLiteral("Button"));
}

// Takes the table's storeButton name as it stands; unlike regionButton it adds no suffix.
engine::Button* Store::keyButton(const QString& name) const {
    return DungeonUnlocks->find<engine::Button>(name);
}

void Store::UpdateKeyPrices() {
    QString counter = QStringLiteral("[center][font_size=30]");
    bool first = true;
    for (const challenges::DungeonInfo& d : challenges::dungeonTable()) {
        // The table holds a pointer to the game manager's key field, so one loop reads the count
        // of each dungeon.
        const qint64 count = root_.*d.keys;
        // The last colour is left open, as the counter always was.
        counter += QStringLiteral("%1[color=%2]%3")
                       .arg(first ? QString() : QStringLiteral("[/color] / "), d.counterColour)
                       .arg(count);
        first = false;
        // The max amount is a marker and not a multiplier, so no price is worked out for it.
        // Otherwise the batch price is the product: a base cost of 200 at amount 50 gives the text
        // for 10000.
        const QString price = BuyAmount == kMaxAmount
                                  ? QStringLiteral("Lots of\nresources!")
                                  : engine::keyPriceText(d.baseKeyCost * BuyAmount) +
                                        QStringLiteral(" Gold, Herbs,\nWood, and Ore");
        keyButton(d.storeButton)
            ->setText(QStringLiteral("\n%1\n(%2)\n\n%3").arg(d.keyLabel).arg(count).arg(price));
    }
    KeyCallout->setText(counter);
}

// The signal goes out only when the amount changes, but the texts are rewritten on each press,
// since the key counts may have moved meanwhile. The map comes last, so that it refreshes with the
// new amount already stored.
void Store::chooseAmount(qint64 amount) {
    if (engine::assignIfChanged(BuyAmount, amount)) emit buyAmountChanged();
    UpdateKeyPrices();
    if (auto* map = root_.canvas()->require<shell::WorldMap>(QStringLiteral("Map")))
        map->RefreshButtons();
}

} // namespace economy
