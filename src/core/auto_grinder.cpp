/*
 * Makes grind turns by itself while switched on, driven by the frame loop. The button handler
 * flips Toggled, and frameUpdate acts on it by gathering frame time in Cooldown until Delay is
 * reached. The two one-shot timers close the Chronos phase: the first restores the normal Delay
 * and starts the second, which clears the root's ChronosActive.
 */
#include "core/auto_grinder.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"

namespace core {

namespace {
const QColor kOnTint = QColor::fromRgbF(0, 1, 0, 1);
const QColor kOffTint = QColor::fromRgbF(0.682f, 0.682f, 0.682f, 1);
} // namespace

AutoGrinder::AutoGrinder(GameManager& root, QObject* parent)
    : engine::Button(QStringLiteral("AutoGrinder"), parent),
      ChronosTimer(new engine::Timer(root.loop(), QStringLiteral("ChronosTimer"), this,
                                     kChronosSeconds, true)),
      ChronosCooldown(new engine::Timer(root.loop(), QStringLiteral("ChronosCooldown"), this,
                                        kChronosCooldownSeconds, true)),
      root_(root) {
    setText(QStringLiteral("Auto-Grinder: off"));
    setModulate(kOffTint);
    hide();
    connect(this, &engine::Button::pressed, this, &AutoGrinder::_on_auto_grinder_pressed);
    connect(ChronosTimer, &engine::Timer::timeout, this, &AutoGrinder::_on_chronos_timer_timeout);
    connect(ChronosCooldown, &engine::Timer::timeout, this,
            &AutoGrinder::_on_chronos_cooldown_timeout);
    root.loop().onFrame(this, [this](double delta) { frameUpdate(delta); });
}

void AutoGrinder::frameUpdate(double delta) {
    if (Toggled == 1) {
        engine::Button& grindButton = root_.grindButton();
        // Tested on every frame, so if other code enables the grind button while the grinder is
        // on, the next frame disables both again.
        if (!grindButton.disabled()) {
            grindButton.setDisabled(true);
            root_.grindButton2().setDisabled(true);
            grindButton.setText(QStringLiteral("Auto-Grinding"));
        }
        // At most one turn per frame, however long the frame was. The small tolerance keeps
        // rounding in the summed deltas from pushing a turn to the next frame.
        Cooldown += delta;
        // The excess is dropped: at 0.075 s a turn falls on every 5th frame.
        if (Cooldown >= Delay - 1e-9) {
            root_.grindTurn();
            Cooldown = 0;
        }
    }
    // One slot below 4 keeps the button hidden. The slots are no longer checked while the button
    // is visible.
    if (!visible()) {
        bool geared = true;
        for (const auto& slot : root_.Slots)
            geared = geared && slot.second >= 4;
        if (geared) show();
    }
}

void AutoGrinder::_on_auto_grinder_pressed() {
    if (Toggled == 0) {
        Toggled = 1;
        setText(QStringLiteral("Auto-Grinder: on"));
        setModulate(kOnTint);
        return;
    }
    Toggled = 0;
    setText(QStringLiteral("Auto-Grinder: off"));
    setModulate(kOffTint);
    root_.grindButton().setDisabled(false);
    root_.grindButton2().setDisabled(false);
    root_.grindButton().setText(QStringLiteral("Grind"));
}

// The handler flips the state, so without this test a call while off would switch the grinder on.
void AutoGrinder::switchOff() {
    if (Toggled == 1) _on_auto_grinder_pressed();
}

// ChronosActive goes to 2 for the length of the cooldown and back to 0 when that ends.
void AutoGrinder::_on_chronos_timer_timeout() {
    Delay = kDelay;
    root_.ChronosActive = 2;
    ChronosCooldown->start();
    root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation,
                             QStringLiteral("\nTime returns to normal"));
}

void AutoGrinder::_on_chronos_cooldown_timeout() {
    root_.ChronosActive = 0;
}

} // namespace core
