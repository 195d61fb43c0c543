#pragma once

#include "engine/button.h"
#include "engine/node.h"
#include "engine/timer.h"

namespace core {
class GameManager;
}

namespace shell {

class Navigation;

// The main screen's shortcut buttons. None opens a panel itself: each marks the side menu
// open and presses the menu's entry, so the panel is prepared and slid in as from the menu
// and the menu ends closed. Three of them show only when they have something to open.
class ShortcutButtons : public engine::Node {
    Q_OBJECT
public:
    // How long the gathering button waits for a second tap.
    static constexpr double kDoubleTapSeconds = 0.3;

    ShortcutButtons(core::GameManager& root, Navigation& nav, engine::Node* canvas);

    // 1 while the gathering button waits for its second tap.
    qint64 RitualListening = 0;

    engine::Button* KeyButton;
    engine::Button* BossButton;
    engine::Button* CrucibleButtonMS;
    engine::Button* GatheringButton;
    engine::Timer* GatheringTimer;
    engine::Button* TownButton;
    engine::Button* GoldButton;
    engine::Button* RitualButton;
    engine::Button* PetButton;
    engine::Button* SteedButton;
    engine::Button* MapDungeonButton;

    void _on_key_button_pressed();
    void _on_boss_button_pressed();
    void _on_crucible_button_ms_pressed();
    void _on_gathering_button_pressed();
    void _on_gathering_timer_timeout();
    void _on_town_button_pressed();
    void _on_gold_button_pressed();
    void _on_ritual_button_pressed();
    void _on_pet_button_pressed();
    void _on_steed_button_pressed();
    void _on_map_dungeon_button_pressed();

    // The fixed-rate rules of the three buttons that come and go.
    void _physics_process();

private:
    void openThrough(engine::Button* entry);
    bool logCollapsed() const;

    core::GameManager& root_;
    Navigation& nav_;
    engine::Node* canvas_;
};

// The keyboard shortcuts, on every system but Android, once the main scene's start-up
// delay has passed. The view forwards each key that no focused control took.
class KeyHandler : public engine::Node {
    Q_OBJECT
public:
    // The delay after the main scene starts before keys count.
    static constexpr double kStartUpSeconds = 1.0;

    KeyHandler(core::GameManager& root, Navigation& nav);

    // 1 once the start-up timer has first run out; never 0 again.
    qint64 Setup = 0;
    engine::Timer* KeyCooldown;

    // A key going down (auto-repeats too), by its meaning in the current layout (a Qt::Key).
    // True when it opened something.
    Q_INVOKABLE bool keyDown(int key);

    void _on_key_cooldown_timeout() { Setup = 1; }

private:
    core::GameManager& root_;
    Navigation& nav_;
};

} // namespace shell
