#pragma once

#include "engine/button.h"

namespace economy {

// One button of the ascension offers: shows an offer key as an icon, a tint over the whole
// button and a two-line text. The offers panel draws the keys and handles the press.
class OfferButton : public engine::Button {
    Q_OBJECT
    Q_PROPERTY(QString offer READ offer NOTIFY offerChanged)
public:
    using engine::Button::Button;

    QString Offer;
    QString offer() const { return Offer; }
    void setOffer(const QString& key);

    // Sets the face from Offer; a key the game does not know leaves the face as it was.
    void Setup();

signals:
    void offerChanged();
};

} // namespace economy
