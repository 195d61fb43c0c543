#include "app/scenes.h"

#include "app/app_host.h"
#include "core/game_manager.h"
#include "pets/steeds.h"

namespace app {

namespace {

// The main scene with the steeds panel slid in and three of the four steeds won, part-way
// through their levels: what the panel looks like in play.
std::unique_ptr<QObject> steedsScene(AppHost& host) {
    auto root = std::make_unique<core::GameManager>(host.services());
    root->_ready();
    core::GameManager& g = *root;
    g.OmenMount = g.RadiantMount = g.BeastialMount = 1;
    g.ActiveMount = QStringLiteral("Radiant");
    g.Mana = 12500000000LL;
    g.SteedFeed = 340;
    pets::Steeds& s = g.steeds();
    s.OmenLevel = 4;
    s.OmenTargetXP = 16000000;
    s.OmenCurrentXP = 11200000;
    s.OmenMultiplier = 1.4;
    s.RadiantLevel = 7;
    s.RadiantTargetXP = 128000000;
    s.RadiantCurrentXP = 41000000;
    s.BeastialLevel = 10;
    s.applyLevelMultipliers();
    s.showOwnedSteeds();
    s.setPosition({0, 180});
    return root;
}

} // namespace

// One line per scene: host.scenes().registerScene(name, view, factory).
void registerScenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("steeds"), QStringLiteral("pets/SteedsScene.qml"),
                                [&host] { return steedsScene(host); });
}

} // namespace app
