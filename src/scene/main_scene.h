#pragma once

#include "core/game_manager.h"
#include "scene/main_scene_links.h"

namespace scene {

// The main scene: the root with every panel of the game below "Canvas", built and wired
// here, above the features, so that core includes none of them. Its links answer the
// root's rules from the panels it built.
class MainScene : public core::GameManager {
    Q_OBJECT
public:
    explicit MainScene(engine::Services services, QObject* parent = nullptr);
    ~MainScene() override;

private:
    void buildPanels();
    // The panels' self-moving decorations.
    void placeDecorations(engine::Node& canvas);

    MainSceneLinks links_;
};

} // namespace scene
