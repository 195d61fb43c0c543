// Scenes of the help window, the developer menu and the loading screen for the screenshot
// tool.
#include "account/loading_screen.h"
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "core/game_manager.h"
#include "shell/help.h"
#include "shell/navigation.h"

#include <QObject>

namespace app {

namespace {

// The dice game's topic, with its three sigils drawn in the text.
std::unique_ptr<QObject> helpScene(AppHost& host) {
    auto root = startedScene(host);
    root->find<shell::HelpHandler>(QStringLiteral("HelpHandler"))->_on_button_bones_pressed();
    return root;
}

// The developer with the side menu and the developer menu open.
std::unique_ptr<QObject> devMenuScene(AppHost& host) {
    auto root = startedScene(host, [](core::GameManager& g) {
        // The picture shows what a developer build gives its developer.
        g.developerAccess = {QStringLiteral("Vorel5826")};
        g.Username = g.developerAccess.name;
    });
    auto* nav = root->canvas()->find<shell::Navigation>(QStringLiteral("Navigation"));
    nav->toggle_menu();
    nav->DebugButton->press();
    return root;
}

// The loading screen part-way: a few steps of the bar under their phrases.
std::unique_ptr<QObject> loadingScene(AppHost& host) {
    auto root = std::make_unique<account::LoadingScreen>(host.services());
    // Only while this screen is still the one on show: a screen already replaced leads nowhere.
    account::LoadingScreen* screen = root.get();
    QObject::connect(
        screen, &account::LoadingScreen::mainSceneRequested, screen,
        [&host, screen] {
            if (host.scenes().root() == screen) host.scenes().switchTo(QStringLiteral("main"));
        },
        Qt::QueuedConnection);
    root->_ready();
    for (int i = 0; i < 2; ++i)
        root->_on_timer_timeout();
    return root;
}

} // namespace

void registerPeripheryScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("help"), view, [&host] { return helpScene(host); });
    host.scenes().registerScene(QStringLiteral("dev-menu"), view,
                                [&host] { return devMenuScene(host); });
    // No screen of the game leads here: the login goes straight to the main scene.
    host.scenes().registerScene(QStringLiteral("loading"),
                                QStringLiteral("account/LoadingScreen.qml"),
                                [&host] { return loadingScene(host); });
}

} // namespace app
