#pragma once

namespace engine {

// Registers the QML module "Brimvale.Engine" 1.0 (MarkupText and kin) and loads the game's font.
// Call once, after the application object exists and before any QML is loaded.
void registerQuickTypes();

} // namespace engine
