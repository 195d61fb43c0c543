#pragma once

#include "app/aspect_window.h"
#include "app/scene_switcher.h"
#include "engine/services.h"

#include <QQmlApplicationEngine>
#include <memory>

namespace app {

// Everything one run of the game needs: the services, the scene switcher, the window's
// aspect mode and the QML engine that shows them. main() and the screenshot tool both
// build one.
class AppHost {
public:
    AppHost(engine::Services services);
    ~AppHost();

    engine::Services& services() { return services_; }
    SceneSwitcher& scenes() { return scenes_; }
    AspectWindow& aspect() { return aspect_; }
    QQmlApplicationEngine& qml() { return *qml_; }

    // Loads the window. Returns false when the QML failed to load.
    bool load();

private:
    engine::Services services_;
    SceneSwitcher scenes_;
    AspectWindow aspect_;
    std::unique_ptr<QQmlApplicationEngine> qml_;
};

} // namespace app
