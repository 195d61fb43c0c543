#pragma once

#include "engine/control.h"
#include "engine/rich_label.h"

#include <QColor>
#include <QStringList>

namespace core {

class GameManager;

// One rung of the gathering tool ladder; a lower value is a better tool.
struct ToolTier {
    double value;
    QString name;
    QColor tint;
    QString colour; // markup colour of an upgrade to this tier
};

// The thirteen tiers from "None" (10) to "Immaculate" (4).
const QList<ToolTier>& toolLadder();
const ToolTier* toolTier(double value);

// One tool's entry of the tools panel: tier label and speed caption, tinted by the tier.
class ToolEntry : public engine::Control {
    Q_OBJECT
public:
    ToolEntry(const QString& tool, QObject* parent);
    engine::RichLabel* TierLabel;
    engine::RichLabel* SpeedCallout;
};

// The gathering tab of the map: the five tools' tiers, and the upgrade roll made after
// every loot roll.
class Gathering : public engine::Panel {
    Q_OBJECT
public:
    Gathering(GameManager& root, QObject* parent);

    // The Vessel is never drawn.
    const QStringList PossibleTools{"Shovel", "Axe", "Wand", "Pickaxe"};

    ToolEntry* entry(const QString& tool) const;

    // Shows the tool values on the panel and tints the stats icons.
    void InitializeTools();
    // One draw of a tool, then a 1 in (bound + 1) chance of its next tier here.
    void RollTool();

private:
    GameManager& root_;
};

} // namespace core
