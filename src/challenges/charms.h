#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QList>
#include <QPointer>

namespace core {
class GameManager;
struct GameState;
} // namespace core
namespace engine {
class Timer;
}

namespace challenges {

// The charms panel "Canvas/Charms": shows the ten charm counters of the game state, turns
// ten regular charms of a resource into one mega charm, one at a time or all in timed
// steps, and explains the bonuses in its info window. The Krampus may keep the spent charms.
// The counters live in the game state; the panel keeps nothing of its own.
class Charms : public engine::Panel {
    Q_OBJECT
public:
    // How long each step of the convert-all run takes.
    static constexpr double kConvertAllStep = 0.1;

    // One resource's row: its two counters and convert button.
    struct Row {
        const char* kind; // element names: <kind>Charms, M<kind>Charms, <kind>ConvertButton
        qint64 core::GameState::*regular;
        qint64 core::GameState::*mega;
        engine::Label* count = nullptr;
        engine::Label* megaCount = nullptr;
        engine::Button* convert = nullptr;
        engine::Sprite* icon = nullptr;
    };
    enum Kind { Gold, Wood, Herb, Ore, Mana };

    Charms(core::GameManager& root, engine::Node* canvas);

    // Refreshes the convert buttons and the counters.
    void CalibrateButtons();

    void _on_gold_convert_button_pressed() { convertOne(Gold); }
    void _on_wood_convert_button_pressed() { convertOne(Wood); }
    void _on_herb_convert_button_pressed() { convertOne(Herb); }
    void _on_ore_convert_button_pressed() { convertOne(Ore); }
    void _on_soul_convert_button_pressed() { convertOne(Mana); }
    // The quiet conversions: no roll unless the Krampus is out, no refresh.
    void _on_button_pressed() { convertQuietly(Gold); }
    void _on_wood_button_pressed() { convertQuietly(Wood); }
    void _on_herb_button_pressed() { convertQuietly(Herb); }
    void _on_ore_button_pressed() { convertQuietly(Ore); }

    void _on_charm_info_button_pressed();
    void _on_convert_all_button_timer_timeout();
    void _on_charm_info_button_2_pressed();
    void _on_charminfogoaway_pressed();

    const Row& row(Kind kind) const { return rows_[kind]; }

    engine::Button* CharmInfoButton; // convert all
    engine::Timer* ConvertAllButtonTimer;
    engine::Button* CharmInfoButton2; // opens the info window
    engine::Control* CharmInfo;
    engine::RichLabel* GoldInfo;
    engine::RichLabel* WoodInfo;
    engine::RichLabel* HerbInfo;
    engine::RichLabel* OreInfo;
    engine::RichLabel* ManaInfo;
    engine::Button* CharmInfoGoAway;

private:
    void frameUpdate();
    void convertOne(Kind kind);
    void convertQuietly(Kind kind);
    // The Krampus keeps the spent charms: the roll is made whatever the pet.
    bool krampusRoll();
    bool krampusActive() const;

    core::GameManager& root_;
    QList<Row> rows_;
    QPointer<engine::Button> menuEntry_;
};

} // namespace challenges
