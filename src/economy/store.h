#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"

#include <QList>

namespace core {
class GameManager;
}

namespace economy {

// The store panel "Canvas/Store": the region purchases, the six dungeon keys sold in
// batches of `BuyAmount`, and the key counter. The purchases themselves are the map's and
// the navigation's; the store picks the amount and writes the prices.
class Store : public engine::Panel {
    Q_OBJECT
    // The chosen amount, for the view to mark its button.
    Q_PROPERTY(qint64 buyAmount READ buyAmount NOTIFY buyAmountChanged)
public:
    // The max amount: as many keys as the scarcest resource pays for.
    static constexpr qint64 kMaxAmount = 999999;

    Store(core::GameManager& root, engine::Node* parent);

    qint64 BuyAmount = 1;
    qint64 buyAmount() const { return BuyAmount; }

    engine::Control* MapUnlocks;
    engine::Control* DungeonUnlocks;
    engine::RichLabel* DungeonCallout2;
    engine::RichLabel* KeyCallout;
    engine::Label* Label3;
    engine::RichLabel* CurrencyCallout;
    engine::Button* Buykey1;
    engine::Button* Buykey5;
    engine::Button* Buykey10;
    engine::Button* Buykey50;
    engine::Button* Buykey100;
    engine::Button* Buykey500;
    engine::Button* Buykey1000;
    engine::Button* Buykey5000;
    engine::Button* BuyMax;

    // The region button of `MapUnlocks` and the key button of `DungeonUnlocks` by name.
    engine::Button* regionButton(const QString& region) const;
    engine::Button* keyButton(const QString& name) const;

    // Rewrites the key counter and the six key buttons for the counts and the amount.
    void UpdateKeyPrices();

    void _on_buykey_1_pressed() { chooseAmount(1); }
    void _on_buykey_5_pressed() { chooseAmount(5); }
    void _on_buykey_10_pressed() { chooseAmount(10); }
    void _on_buykey_50_pressed() { chooseAmount(50); }
    void _on_buykey_100_pressed() { chooseAmount(100); }
    void _on_buykey_500_pressed() { chooseAmount(500); }
    void _on_buykey_1000_pressed() { chooseAmount(1000); }
    void _on_buykey_5000_pressed() { chooseAmount(5000); }
    void _on_buy_max_pressed() { chooseAmount(kMaxAmount); }

signals:
    void buyAmountChanged();

private:
    void chooseAmount(qint64 amount);

    core::GameManager& root_;
};

} // namespace economy
