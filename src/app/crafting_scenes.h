#pragma once

namespace app {

class AppHost;

// The scenes of the charms, alchemy and rituals panels, for their pictures.
void registerCraftingScenes(AppHost& host);

} // namespace app
