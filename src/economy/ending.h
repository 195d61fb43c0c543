#pragma once

#include "engine/button.h"

#include <QList>
#include <QPointer>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace economy {

// The game's closing scene "Canvas/EndingButton": the crucible presses it once everything is
// done. It empties and enlarges the loot log, writes a farewell there over some 80 seconds,
// grants "The Deific" and opens the ascension confirmation again. The chain runs on after a
// skip; only the ascension reset (or a reload of the main scene) cancels what is left of it.
class EndingButton : public engine::Button {
    Q_OBJECT
    // Read by the loot log's double click, which leaves the log as the ending set it.
    Q_PROPERTY(qint64 EndingRunning MEMBER EndingRunning)
public:
    static constexpr double kTitleAt = 84.5;
    static constexpr double kConfirmAt = 89.5;
    static constexpr qint64 kSkipFrom = 10;

    EndingButton(core::GameManager& root, engine::Node* canvas);

    // 1 from the ending's start for the rest of the scene.
    qint64 EndingRunning = 0;
    // In the grind box; shown in place of the grind buttons from the tenth ascension on.
    engine::Button* SkipEndingButton;

    void _on_pressed();
    void _on_skip_ending_button_pressed();
    // Stops what is left of the chain: no more lines, no title step, no confirmation.
    void cancel();
    // "No" after the ending: the run goes on, so the ending gives back what it took, the
    // frozen controls, the grind buttons the skip stood in for and the place of the collapsed
    // loot log over them.
    void giveBack();

    // The farewell's fragments and when each is written (seconds from the start).
    struct Fragment {
        double at;
        const char* text;
    };
    static const std::vector<Fragment>& monologue();

private:
    void titleStep();
    void openConfirmation();

    core::GameManager& root_;
    // The chain's one-shot waits still to come.
    QList<QPointer<engine::Timer>> waits_;
};

} // namespace economy
