#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"

namespace economy {

// The town's defence panel "Canvas/Defence": the town's siege figures, a call-out and the
// way back to the town. Nothing in the game lays a siege yet, so the figures stay at their
// start values and nothing here acts; only the town's buttons and its return reach it.
class Defence : public engine::Panel {
    Q_OBJECT
    Q_PROPERTY(QString Attacker MEMBER Attacker CONSTANT)
    Q_PROPERTY(qint64 SiegeHealth MEMBER SiegeHealth CONSTANT)
    Q_PROPERTY(double ArcherMultiplier MEMBER ArcherMultiplier CONSTANT)
    Q_PROPERTY(double WizardMultiplier MEMBER WizardMultiplier CONSTANT)
    Q_PROPERTY(double KnightMultiplier MEMBER KnightMultiplier CONSTANT)
public:
    explicit Defence(engine::Node* canvas);

    QString Attacker;
    qint64 AttackTimeStart = 0;
    qint64 AttackTimeLeft = 0;
    qint64 SiegeTime = 0;
    qint64 SiegeHealth = 0;
    double ArcherMultiplier = 1;
    double WizardMultiplier = 1;
    double KnightMultiplier = 1;

    engine::RichLabel* SiegeCallout;
    engine::Button* ReturnButton;
};

} // namespace economy
