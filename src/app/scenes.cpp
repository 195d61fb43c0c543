#include "app/scenes.h"

#include "app/app_host.h"

namespace app {

// One line per scene: host.scenes().registerScene(name, view, factory).
void registerScenes(AppHost&) {}

} // namespace app
