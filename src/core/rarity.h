#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace core {

// One rung of the gear ladder: a slot value is the gear's power and its tier at once.
struct RarityTier {
    qint64 from;    // lowest value of the tier
    qint64 to;      // highest value (the same for every tier but Deific)
    QString name;   // "Common" ... "Deific", "Dev"; empty for no gear
    QString colour; // markup colour of captions; empty for no gear
    QColor tint;    // icon tint
};

static constexpr qint64 kDeificValue = 67108864;
static constexpr qint64 kDevValue = 999999999;

// The ladder from no gear (1) up to the developer tier, in order.
const QList<RarityTier>& rarityLadder();

// The tier of a slot value; nullptr for a value in no tier (0, between tiers, above Dev).
const RarityTier* rarityTier(qint64 value);

// The main screen's caption of a slot; empty for a value in no tier.
QString gearCaption(const QString& slot, qint64 value);

} // namespace core
