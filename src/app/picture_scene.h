#pragma once

#include "scene/main_scene.h"

#include <functional>
#include <memory>

namespace shell {
class Navigation;
}

namespace app {

class AppHost;

// The main scene of a picture, started as the game starts one: made on the host's
// services, then `beforeStart` (the fields a loaded record would have set), then its
// start-up.
std::unique_ptr<scene::MainScene>
startedScene(AppHost& host, const std::function<void(core::GameManager&)>& beforeStart = {});

// The side menu of a started scene, counted as open so that its entries open their
// panels as the player's presses do.
shell::Navigation& openMenu(core::GameManager& root);

} // namespace app
