#pragma once

#include "core/game_state.h"
#include "engine/node.h"
#include "engine/services.h"

namespace core {

// The root of the main scene. It owns the game state (the public fields of GameState) for
// the life of the scene; every panel is an element below "Canvas" and reaches the state
// and the other panels through this root.
class GameManager : public engine::Node, public GameState {
    Q_OBJECT
public:
    explicit GameManager(engine::Services services, QObject* parent = nullptr);
    ~GameManager() override;

    engine::Services& services() { return services_; }
    engine::FrameLoop& loop() { return services_.loop; }
    engine::RandomSource& rng() { return services_.rng; }
    engine::Node* canvas() const { return canvas_; }

private:
    engine::Services services_;
    engine::Node* canvas_;
};

} // namespace core
