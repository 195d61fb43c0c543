#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

namespace core {
class GameManager;
}

namespace economy {

class NameTown;
class TownView;

// The town "Canvas/Town": armories, mills and stockpiles bought with wood, herbs and ore,
// up to 160 of each; the town timer applies what they do. The building total earns three
// titles. The town timer stands still while the town has no name; the naming window and a
// call-out on the main screen lead the player to name it.
class Town : public engine::Panel {
    Q_OBJECT
public:
    static constexpr qint64 kMaxOfKind = 160;

    Town(core::GameManager& root, engine::Node* canvas);

    void _on_button_pressed();   // an armory
    void _on_button_2_pressed(); // a mill
    void _on_button_3_pressed(); // a stockpile
    void _on_town_refresh_timer_timeout();
    // The main screen's call-out while the town has no name: opens the town.
    void _on_name_town_callout_pressed();

    engine::Button* Button;
    engine::Button* Button2;
    engine::Button* Button3;
    // Written by the root's frame update: what the town adds and how often.
    engine::Label* ArmoriesCallout;
    engine::Label* MillCallout;
    // Wood, herbs and ore as the main screen shows them.
    engine::RichLabel* CurrencyCallout;
    engine::Button* OpenDefence;
    // The town's banner over its defences: opens them too.
    engine::Button* SiegeBanner;
    engine::Timer* TownRefreshTimer;
    TownView* TownSim;
    NameTown* nameTown;
    engine::Button* NameTownCallout; // on the main screen

private:
    void buy(qint64& count, double& cost, qint64& paidA, qint64& paidB);
    void grantTitles();
    void frameUpdate();

    core::GameManager& root_;
};

} // namespace economy
