#pragma once

namespace app {

// Picks how the game window reaches the screen; call before the window is made.
void chooseRenderPath();

} // namespace app
