#pragma once

#include "engine/button.h"
#include "engine/control.h"

#include <QStringList>

namespace core {
class GameManager;
}

namespace economy {

class OfferButton;

// The ascension offers "Canvas/AscensionReward": up to six starting bonuses for the next
// run, drawn at every load of the save record and revealed by the ascension cut-scene.
// Taking one grants it to the freshly reset run and sends the ascension save.
class AscensionReward : public engine::Panel {
    Q_OBJECT
public:
    static constexpr int kButtons = 6;

    AscensionReward(core::GameManager& root, engine::Node* canvas);

    qint64 NumberOfOffers = 2;
    QStringList OfferTable;
    OfferButton* OfferButtons[kButtons];
    engine::Button* ReRollButton;

    // "No": a fresh draw sized by DeificCount; anything else: a reroll with one offer fewer.
    Q_INVOKABLE void RollOffers(const QString& Reroll);
    void _on_re_roll_button_pressed() { RollOffers(QStringLiteral("Yes")); }
    // Grants the offer of button n (1 to 6) and ends the ascension.
    void takeOffer(int n);

private:
    void grant(const QString& key);

    core::GameManager& root_;
};

} // namespace economy
