#include "shell/screen_furniture.h"

#include "core/game_manager.h"
#include "shell/navigation.h"
#include "shell/panels.h"

namespace shell {

namespace {
const QSizeF kPanelArea{720, 1100};
constexpr qint64 kNanosPerSecond = 1000000000;
} // namespace

PanelFurniture::PanelFurniture(Navigation& nav, engine::Node* canvas)
    : QObject(&nav), nav_(nav), canvas_(canvas) {
    for (const QString& name : slidingPanels()) {
        auto* panel = canvas->find<engine::Control>(name);
        if (!panel) continue;
        if (!panel->find(QStringLiteral("EatInputs"))) {
            auto* eat = new engine::Control(QStringLiteral("EatInputs"), panel);
            eat->setSize(kPanelArea);
            eat->show();
        }
        if (panel->find(QStringLiteral("CloseButton"))) continue;
        auto* close = new engine::Button(QStringLiteral("CloseButton"), panel);
        close->setText(QStringLiteral("X"));
        connect(close, &engine::Button::pressed, this, &PanelFurniture::_on_close_button_pressed);
    }
}

void PanelFurniture::hide(const QString& path) {
    if (auto* c = canvas_->find<engine::Control>(path)) c->hide();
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
    alpha_ -= kStep;
    if (alpha_ <= 0) Fading = 1;
    emit alphaChanged();
}

FpsCounter::FpsCounter(core::GameManager& root, engine::Node* canvas, Clock clock)
    : engine::Label(QStringLiteral("fpscounter"), canvas), clock_(std::move(clock)) {
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.nsecsElapsed(); };
    }
    windowStart_ = clock_();
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

void FpsCounter::_physics_process() {
    ++framesInWindow_;
    const qint64 now = clock_();
    if (now - windowStart_ < kNanosPerSecond) return;
    // Frames over the time they took, so a late sample does not read high.
    fps_ = qRound(double(framesInWindow_) * kNanosPerSecond / double(now - windowStart_));
    framesInWindow_ = 0;
    windowStart_ = now;
    setText(QStringLiteral("FPS: %1").arg(fps_));
}

} // namespace shell
