/*
 * Builds and starts a main scene for a picture, and hands out its side menu marked as open.
 */
#include "app/picture_scene.h"

#include "app/app_host.h"
#include "shell/navigation.h"

namespace app {

std::unique_ptr<scene::MainScene>
startedScene(AppHost& host, const std::function<void(core::GameManager&)>& beforeStart) {
    auto root = std::make_unique<scene::MainScene>(host.services());
    // Must precede _ready(), so start-up sees these fields; an empty function is skipped because
    // calling it would throw.
    if (beforeStart) beforeStart(*root);
    root->_ready();
    return root;
}

shell::Navigation& openMenu(core::GameManager& root) {
    auto* nav = root.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"));
    nav->opened = 1;
    return *nav;
}

} // namespace app
