#pragma once

#include "economy/store.h"
#include "engine/button.h"
#include "shell/navigation.h"
#include "shell/world_map.h"
#include "test_scene.h"

// Short ways into the shell's elements for the shell tests.
namespace shell_test {

// The main scene for shell tests. The shell draws nothing at random, but neighbouring
// panels do while frames run (the monolith's pick, for one): those draws come from a seeded
// generator rather than the script.
class TestScene : public testing_support::TestScene {
public:
    TestScene() : TestScene(Options{}) {}
    explicit TestScene(Options options) : testing_support::TestScene(std::move(options)) {
        rng().fallBackTo(1);
    }
};

inline shell::Navigation& nav(TestScene& s) {
    return s.find<shell::Navigation>("Canvas/Navigation");
}
inline shell::WorldMap& map(TestScene& s) {
    return s.find<shell::WorldMap>("Canvas/Map");
}
inline economy::Store& store(TestScene& s) {
    return s.find<economy::Store>("Canvas/Store");
}
inline engine::Control& panel(TestScene& s, const QString& name) {
    return s.find<engine::Control>("Canvas/" + name);
}
inline engine::Button& button(TestScene& s, const QString& path) {
    return s.find<engine::Button>(path);
}

// Every gear slot at `value`.
inline void setAllSlots(TestScene& s, qint64 value) {
    for (auto& slot : s.root().Slots)
        slot.second = value;
}

// Lets every 0.15 s slide run to its end.
inline void settle(TestScene& s) {
    s.advance(12);
}

} // namespace shell_test
