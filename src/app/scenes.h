#pragma once

namespace app {

class AppHost;

// Registers every scene of the game with the host's switcher: the one place both the game
// and the headless tools (screenshots, QML smoke test) take their scenes from.
void registerScenes(AppHost& host);

} // namespace app
