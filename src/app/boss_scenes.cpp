// Scenes of the boss panel for the screenshot tool: the list as a player some way in sees
// it, and a fight under way.
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "shell/navigation.h"

namespace app {

namespace {

// A player with every open region and gear for the first two late bosses, a few trophies
// and boss titles won, opening the boss panel from the menu.
std::unique_ptr<core::GameManager> bossPlayer(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Hills = g.Forest = g.Lake = g.Desert = g.Volcano = g.Void = 1;
    for (auto& slot : g.Slots)
        slot.second = 16384;
    g.BossKC = 37;
    g.Titles.insert(QStringLiteral("The Deep"), 1);
    g.Titles.insert(QStringLiteral("The Shellbearer"), 1);
    challenges::Bosses& b = g.bosses();
    b.SnorgTrophy = b.LeviathanTrophy = b.MagcrashTrophy = 1;
    g.loop().advance(1);
    return root;
}

void openBossPanel(core::GameManager& g) {
    auto* nav = &openMenu(g);
    nav->BossesButton->press();
}

std::unique_ptr<QObject> bossListScene(AppHost& host) {
    auto root = bossPlayer(host);
    openBossPanel(*root);
    return root;
}

// The Leviathan faced and a third of its health gone, one life lost, the first sigil of
// the next sequence lit.
std::unique_ptr<QObject> bossFightScene(AppHost& host) {
    auto root = bossPlayer(host);
    core::GameManager& g = *root;
    challenges::Bosses& b = g.bosses();
    b._on_leviathan_button_pressed();
    b.MaxBar = double(host.services().clock.unixTime()) - 1;
    g.loop().advance(1);
    openBossPanel(g);
    b.FaceBoss->press();
    b.BossHealth = 860;
    b.Lives = 2;
    // Most of the get-ready pause: the first sigil lights in 12 frames and stays lit for
    // 15, so a picture taken 20 frames on (--frames 20) shows it lit.
    g.loop().advance(168);
    return root;
}

} // namespace

void registerBossScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("bosses"), view,
                                [&host] { return bossListScene(host); });
    host.scenes().registerScene(QStringLiteral("boss-fight"), view,
                                [&host] { return bossFightScene(host); });
}

} // namespace app
