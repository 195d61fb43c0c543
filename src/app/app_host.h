#pragma once

#include "app/aspect_window.h"
#include "app/scene_switcher.h"
#include "engine/services.h"

#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <memory>

namespace account {
class AccountServices;
}

namespace app {

// Everything one run of the game needs: the services, the account side, the scene switcher,
// the window's aspect mode and the QML engine that shows them. main() and the screenshot
// tool both build one.
class AppHost {
public:
    // `accounts` outlives the host. Without one (the tools, the view tests) the host makes
    // its own when a scene first needs it: the local server on a throw-away data folder, so
    // that nothing of the player's own account or files is touched.
    explicit AppHost(engine::Services services, account::AccountServices* accounts = nullptr);
    ~AppHost();

    engine::Services& services() { return services_; }
    account::AccountServices& accounts();
    SceneSwitcher& scenes() { return scenes_; }
    AspectWindow& aspect() { return aspect_; }
    QQmlApplicationEngine& qml() { return *qml_; }
    // The host whose engine `qml` is: the views' singletons Scenes and AspectWindow are its.
    static AppHost& of(QQmlEngine* qml);

    // Loads the window. Returns false when the QML failed to load.
    bool load();

    // The profile's log-out: the account store forgets the account and the login screen
    // opens afresh. Nothing is saved.
    void logOut();

private:
    engine::Services services_;
    account::AccountServices* accounts_;
    std::unique_ptr<QTemporaryDir> ownData_;
    std::unique_ptr<account::AccountServices> ownAccounts_; // outlives every scene below
    SceneSwitcher scenes_{nullptr};
    AspectWindow aspect_{nullptr};
    std::unique_ptr<QQmlApplicationEngine> qml_;
};

} // namespace app
