#pragma once

#include "core/holds.h"
#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <QPointer>

#include <vector>

namespace core {
class GameManager;
struct GameState;
} // namespace core

namespace challenges {

class Bosses;

// The crucible "Canvas/Crucible": once every slot holds Immaculate gear it makes twelve
// demands of sold gear, one exact power each; the twelfth met opens the ascension.
class Crucible : public engine::Panel {
    Q_OBJECT
public:
    static constexpr qint64 kOpensAt = 16777216;
    static constexpr qint64 kAscendDemand = 13;

    Crucible(core::GameManager& root, engine::Node* canvas);

    qint64 WhichDemand = 1;
    qint64 DemandMax = 5000;
    qint64 DemandCurrent = 0;
    qint64 DemandPower = 4;
    // 1 once "Yes" has reset the run; a scene resets once.
    qint64 ResetStarted = 0;

    // One sold item of gear power `Power` offered to the current demand.
    void DemandUp(qint64 Power);
    void _on_ascend_button_pressed();
    // The confirmation's answers (ascension_reset.cpp): "Yes" closes the confirmation,
    // freezes the run and either starts the ending (everything done, once per scene) or
    // resets the run for the next ascension, at most once per scene. "No" closes the
    // confirmation; after the ending it also gives back what the ending froze.
    void _on_yes_ascend_pressed();
    void _on_no_ascend_pressed();
    // Everything the ending asks for: titles, tools, ascensions, pets, trophies and steeds.
    bool fullCompletion() const;
    // The pets and the boss trophies that the ending asks for.
    static const std::vector<qint64 core::GameState::*>& endingPets();
    static const std::vector<qint64 Bosses::*>& endingTrophies();

    // Every slot holds Immaculate gear or better.
    bool isOpen() const;

    engine::RichLabel* DemandName;
    engine::RichLabel* DemandCount;
    engine::Label* DemandsMet;
    engine::Button* AscendButton;
    engine::Control* AscendConfirm;
    engine::Button* YesAscend;
    engine::Button* NoAscend;
    // The wait between a passed completion test and the ending's start.
    engine::Timer* EndingWait;

private:
    void frameUpdate();
    void freezeRun(core::HoldOwner owner);
    // The freeze of "Yes" or of the ending stands.
    bool frozen() const;
    void resetRun();
    void closeEverything();
    // While a freeze stands, the confirmation is the only way on: the panel's close button
    // stays away until it is answered.
    void keepConfirmationReachable();

    core::GameManager& root_;
    // Elements of the menu and the main screen that the crucible drives, found once they exist.
    QPointer<engine::Button> menuEntry_;
    QPointer<engine::RichLabel> callout_;
    QPointer<engine::Button> closeButton_;
};

} // namespace challenges
