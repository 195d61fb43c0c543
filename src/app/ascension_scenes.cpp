// Scenes of the crucible and the ascension for the screenshot tool: the crucible some way
// through its demands, and the offers revealed after an ascension.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "economy/ascension_cinematic.h"
#include "pets/steeds.h"
#include "shell/navigation.h"

namespace app {

namespace {

// A player in Immaculate gear with four demands met, the fifth under way.
std::unique_ptr<core::GameManager> cruciblePlayer(AppHost& host) {
    auto root = startedScene(host, [](core::GameManager& g) {
        g.DeificCount = 4;
        // The cut-scene ends on the player's name.
        g.Username = QStringLiteral("Showcase");
    });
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

// A player who has done everything, a step from the ending: nine ascensions, the twelfth
// demand met, the town named.
std::unique_ptr<QObject> endingScene(AppHost& host) {
    auto root = cruciblePlayer(host);
    core::GameManager& g = *root;
    g.DeificCount = 9;
    g.TownName = QStringLiteral("Oakrest");
    for (auto& title : g.Titles)
        title.second = 1;
    g.Titles[QStringLiteral("The Deific")] = 0;
    for (const char* tool : {"Axe", "Pickaxe", "Wand"})
        g.Tools[QLatin1String(tool)] = 4;
    for (qint64 core::GameState::*pet : challenges::Crucible::endingPets())
        g.*pet = 1;
    for (qint64 challenges::Bosses::*trophy : challenges::Crucible::endingTrophies())
        g.bosses().*trophy = 1;
    pets::Steeds& s = g.steeds();
    s.BeastialLevel = s.OmenLevel = s.CelestialLevel = s.RadiantLevel = pets::Steeds::kMaxLevel;
    challenges::Crucible& c = g.crucible();
    c.WhichDemand = challenges::Crucible::kAscendDemand;
    c.DemandCurrent = 0;
    g.loop().advance(1);
    return root;
}

} // namespace

void registerAscensionScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("crucible"), view,
                                [&host] { return crucibleScene(host); });
    host.scenes().registerScene(QStringLiteral("ascension-offers"), view,
                                [&host] { return ascensionOffersScene(host); });
    host.scenes().registerScene(QStringLiteral("ending"), view,
                                [&host] { return endingScene(host); });
}

} // namespace app
