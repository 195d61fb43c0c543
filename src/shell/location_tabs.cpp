/*
 * Titles the map's three tabs and hides the second while allSlotsAtLeast fails for 4096, testing
 * once at construction and again on each CheckGear call.
 */
#include "shell/location_tabs.h"

#include "core/game_manager.h"
#include "shell/gear_checks.h"

namespace shell {

LocationTabs::LocationTabs(core::GameManager& root, QObject* parent)
    : engine::TabContainer(QStringLiteral("LocationContainer"), parent), root_(root) {
    setTitles(
        {QStringLiteral("Low Tier"), QStringLiteral("High Tier"), QStringLiteral("Gathering")});
    CheckGear();
}

void LocationTabs::CheckGear() {
    setTabHidden(kHighTier, !allSlotsAtLeast(root_, 4096));
}

} // namespace shell
