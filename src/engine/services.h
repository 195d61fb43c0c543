#pragma once

#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"

namespace engine {

// The outside world as the game sees it: one frame loop, one random source, one clock and
// one platform. Production and tests each build their own set and hand it to the scenes.
struct Services {
    FrameLoop& loop;
    RandomSource& rng;
    Clock& clock;
    Platform& platform;
};

} // namespace engine
