#pragma once

// The roster lives in core, since the loot roll grants pets as well as the pet panels.
#include "core/pet_roster.h"
