/*
 * Raises the gathering tools tier by tier and shows their state. The values in the root's Tools
 * are the shared state: RollTool lowers one of them, then InitializeTools redraws the panel and
 * the stats icons from all of them. The upgrade table and the ladder are both matched by exact
 * equality, which works because steps of 0.5 are exact in a double.
 */
#include "core/gathering.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/sound_player.h"

#include <cmath>

namespace core {

namespace {
QColor rgb(float r, float g, float b) {
    return QColor::fromRgbF(r, g, b, 1);
}

// One step of a tool and the places where it can be won. The draw runs from 0 to `bound` and only
// 0 wins, so with 90 a given tool, itself drawn 1 time in 4, improves in 1 of 364 rolls on
// average.
struct Upgrade {
    double from;
    double to;
    QStringList locations;
    qint64 bound;
};

// Each `to` is the next row's `from`, and no row starts at 4, so a tool there stays as it is.
// RollTool uses the tier of `to` directly, so every `to` needs a rung in toolLadder.
const QList<Upgrade>& upgrades() {
    static const QList<Upgrade> table{
        {10, 9.5, {"Hills", "Forest", "Lake"}, 90},
        {9.5, 9, {"Forest", "Lake", "Desert"}, 180},
        {9, 8.5, {"Lake", "Desert", "Volcano"}, 270},
        {8.5, 8, {"Desert", "Volcano", "Void"}, 360},
        {8, 7.5, {"Volcano", "Void", "Tower", "Citadel", "Sanctum"}, 450},
        {7.5,
         7,
         {"Void", "Tower", "Citadel", "Sanctum", "Frigid Throne", "Noxious Spire", "Ancient Rise"},
         1440},
        {7, 6.5, {"Tower"}, 210},
        {6.5, 6, {"Citadel"}, 240},
        {6, 5.5, {"Sanctum"}, 270},
        {5.5, 5, {"Frigid Throne"}, 300},
        {5, 4.5, {"Noxious Spire"}, 330},
        {4.5, 4, {"Ancient Rise"}, 360},
    };
    return table;
}
} // namespace

const QList<ToolTier>& toolLadder() {
    // The first rung has no markup colour because no upgrade leads to 10.
    static const QList<ToolTier> ladder{
        {10, "None", rgb(0.4f, 0.4f, 0.4f), {}},
        {9.5, "Common", rgb(1, 1, 1), "white"},
        {9, "Uncommon", rgb(0, 1, 0), "green"},
        {8.5, "Rare", rgb(0, 1, 1), "cyan"},
        {8, "Epic", rgb(1, 0, 1), "purple"},
        {7.5, "Legendary", rgb(1, 0.5f, 0), "orange"},
        {7, "Mythical", rgb(1, 0, 0), "red"},
        {6.5, "Shrouded", rgb(0.9f, 0.5f, 0.5f), "lightcoral"},
        {6, "Royal", rgb(0, 0.45f, 0.45f), "darkcyan"},
        {5.5, "Gleaming", rgb(0.9f, 0.85f, 0.4f), "khaki"},
        {5, "Glacial", rgb(0.1f, 0.4f, 1), "dodgerblue"},
        {4.5, "Noxious", rgb(0.3f, 0.6f, 0.15f), "olivedrab"},
        {4, "Immaculate", rgb(0.9f, 0.65f, 0.85f), "plum"},
    };
    return ladder;
}

// Null for a value between the rungs, such as 9.3.
const ToolTier* toolTier(double value) {
    for (const ToolTier& t : toolLadder())
        if (t.value == value) return &t;
    return nullptr;
}

ToolEntry::ToolEntry(const QString& tool, QObject* parent)
    : engine::Control(tool, parent),
      TierLabel(new engine::RichLabel(QStringLiteral("TierLabel"), this)),
      SpeedCallout(new engine::RichLabel(QStringLiteral("SpeedCallout"), this)) {}

Gathering::Gathering(GameManager& root, QObject* parent)
    : engine::Panel(QStringLiteral("Gathering"), parent), root_(root) {
    // Each entry is named after its tool, which is how entry() finds it.
    for (const auto& tool : root.Tools)
        new ToolEntry(tool.first, this);
}

ToolEntry* Gathering::entry(const QString& tool) const {
    return findChild<ToolEntry*>(tool, Qt::FindDirectChildrenOnly);
}

void Gathering::InitializeTools() {
    for (const auto& [tool, value] : root_.Tools) {
        ToolEntry* e = entry(tool);
        if (!e) continue;
        // A value of 8.5 gives (10 - 8.5) x 10, shown as +15% Speed; this needs no rung.
        e->SpeedCallout->setText(QStringLiteral("[center]+") +
                                 QString::number(std::lround((10 - value) * 10)) +
                                 QStringLiteral("% Speed"));
        const ToolTier* tier = toolTier(value);
        if (!tier) continue; // off the ladder: keep the tier label and tints
        e->TierLabel->setText(QStringLiteral("[center]") + tier->name);
        e->setModulate(tier->tint);
        if (engine::Sprite* icon = root_.characterStats().toolIcon(tool))
            icon->setModulate(tier->tint);
    }
}

void Gathering::RollTool() {
    // The 3 is the last index of PossibleTools and must follow its length.
    const QString tool = PossibleTools.at(qsizetype(root_.rng().randi_range(0, 3)));
    const double value = root_.Tools.value(tool);
    for (const Upgrade& up : upgrades()) {
        // No two rows share a `from`, so at most one fits. A tool that cannot improve here still
        // uses up the roll: one at 9.5 in the Hills matches nothing.
        if (up.from != value || !up.locations.contains(root_.Location)) continue;
        if (root_.rng().randi_range(0, up.bound) != 0) return;
        if (root_.GearSound == 1) root_.UpgradeGear().play();
        // Stored before InitializeTools runs, since that reads it back.
        root_.Tools[tool] = up.to;
        const ToolTier* tier = toolTier(up.to);
        // No filter covers tool upgrades.
        root_.lootLog().appendText(QStringLiteral("\n[color=") + tier->colour +
                                   QStringLiteral("]Upgraded to ") + tier->name + u' ' + tool +
                                   QStringLiteral("[/color]"));
        root_.Notify(QStringLiteral("Tool"), QStringLiteral("[center][color=") + tier->colour +
                                                 QStringLiteral("]\n") + tier->name + u' ' + tool +
                                                 QStringLiteral("[/color]\nFound!"));
        InitializeTools();
        return;
    }
}

} // namespace core
