// Scenes of the crucible and the ascension for the screenshot tool: the crucible some way
// through its demands, and the offers revealed after an ascension.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "economy/ascension_cinematic.h"
#include "shell/navigation.h"

namespace app {

namespace {

// A player in Immaculate gear with four demands met, the fifth under way.
std::unique_ptr<core::GameManager> cruciblePlayer(AppHost& host) {
    auto root = startedScene(host, [](core::GameManager& g) { g.DeificCount = 4; });
    core::GameManager& g = *root;
    g.Hills = g.Forest = g.Lake = g.Desert = g.Volcano = g.Void = 1;
    for (auto& slot : g.Slots)
        slot.second = 16777216;
    challenges::Crucible& c = g.crucible();
    c.WhichDemand = 5;
    c.DemandCurrent = 212;
    g.loop().advance(1);
    return root;
}

std::unique_ptr<QObject> crucibleScene(AppHost& host) {
    auto root = cruciblePlayer(host);
    auto* nav = &openMenu(*root);
    nav->CrucibleButton->press();
    return root;
}

// The twelfth demand met and "Yes" answered: the cut-scene skipped to the offers drawn at
// the load, three of them for a player of four ascensions.
std::unique_ptr<QObject> ascensionOffersScene(AppHost& host) {
    auto root = cruciblePlayer(host);
    core::GameManager& g = *root;
    challenges::Crucible& c = g.crucible();
    c.WhichDemand = 13;
    c.DemandCurrent = 0;
    g.loop().advance(1);
    c.AscendButton->press();
    c.YesAscend->press();
    g.loop().advance(60);
    g.canvas()
        ->find<economy::AscensionCinematic>(QStringLiteral("AscensionCinematic"))
        ->SkipButton->press();
    // The offers' one-second slide in.
    g.loop().advance(70);
    return root;
}

} // namespace

void registerAscensionScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("crucible"), view,
                                [&host] { return crucibleScene(host); });
    host.scenes().registerScene(QStringLiteral("ascension-offers"), view,
                                [&host] { return ascensionOffersScene(host); });
}

} // namespace app
