/*
 * Fits the sliding panels with a backdrop and a close button, fades the opening cover and counts
 * frames. PanelFurniture moves no panel itself: a close hides the inner windows and leaves the
 * rest to the menu's grind entry. Intro and FpsCounter register with the game loop in their
 * constructors and do their work in the frame callback.
 */
#include "shell/screen_furniture.h"

#include "core/game_manager.h"
#include "shell/navigation.h"
#include "shell/panels.h"

namespace shell {

namespace {
const QSizeF kPanelArea{720, 1100};
} // namespace

PanelFurniture::PanelFurniture(Navigation& nav, engine::Node* canvas)
    : QObject(&nav), nav_(nav), canvas_(canvas) {
    for (const QString& name : slidingPanels()) {
        auto* panel = canvas->require<engine::Control>(name);
        if (!panel->find(QStringLiteral("EatInputs"))) {
            auto* eat = new engine::Control(QStringLiteral("EatInputs"), panel);
            eat->setSize(kPanelArea);
            eat->show();
        }
        // The settings panel closes through its own button.
        if (name == u"Settings" || panel->find(QStringLiteral("CloseButton"))) continue;
        auto* close = new engine::Button(QStringLiteral("CloseButton"), panel);
        close->setText(QStringLiteral("X"));
        connect(close, &engine::Button::pressed, this, &PanelFurniture::_on_close_button_pressed);
    }
}

void PanelFurniture::hide(const QString& path) {
    canvas_->require<engine::Control>(path)->hide();
}

void PanelFurniture::_on_close_button_pressed() {
    nav_.opened = 1;
    hide(QStringLiteral("Pets/PetDescription"));
    hide(QStringLiteral("Profile/ConfirmDetailChange"));
    // The grind entry sends every panel out and, finding the menu marked open, closes it.
    nav_.GrindButton->press();
    hide(QStringLiteral("Pets/FavouritePets/EditFavourites"));
}

Intro::Intro(core::GameManager& root, engine::Node* canvas)
    : engine::Control(QStringLiteral("Intro"), canvas) {
    show();
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

void Intro::_physics_process() {
    if (Fading != 0) return;
    // From 1 in steps of 0.005 the fade takes about 200 frames. Rounding may carry the last step
    // slightly below zero, so the end is tested with <= and not ==.
    alpha_ -= kStep;
    if (alpha_ <= 0) Fading = 1;
    emit alphaChanged();
}

FpsCounter::FpsCounter(core::GameManager& root, engine::Node* canvas)
    : engine::Label(QStringLiteral("fpscounter"), canvas), clock_(root.services().clock),
      second_(clock_.unixTime()) {
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

void FpsCounter::_physics_process() {
    const qint64 now = clock_.unixTime();
    if (now != second_) {
        // After a stall the frames spread over every second it took.
        if (wholeSecond_) {
            // 60 frames while the clock goes from 100 to 101 show 60; from 100 to 103 they show 60
            // / 3 = 20. A clock set back gives a negative difference, which counts as 1.
            fps_ = int(frames_ / std::max<qint64>(1, now - second_));
            setText(QStringLiteral("FPS: %1").arg(fps_));
        }
        wholeSecond_ = true;
        second_ = now;
        frames_ = 0;
    }
    // Counted after the reset, so the frame that first sees a new second belongs to that second.
    ++frames_;
}

} // namespace shell
