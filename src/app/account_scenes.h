#pragma once

namespace app {

class AppHost;

// The scenes of the profile, the title chooser and the leaderboard, for their pictures.
void registerAccountScenes(AppHost& host);

} // namespace app
