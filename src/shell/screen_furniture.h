#pragma once

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/control.h"
#include "engine/label.h"

namespace core {
class GameManager;
}

namespace shell {

class Navigation;

// Every panel's close button, and the backdrop behind each panel that keeps presses on it
// from reaching the grind screen beneath. A close shuts the panels' inner windows, sends
// every panel out and leaves the side menu closed.
class PanelFurniture : public QObject {
    Q_OBJECT
public:
    PanelFurniture(Navigation& nav, engine::Node* canvas);

    void _on_close_button_pressed();

private:
    void hide(const QString& path);

    Navigation& nav_;
    engine::Node* canvas_;
};

// The cover over the main screen that fades out as the scene starts, 0.005 of alpha a
// frame; once clear it stays, transparent, for the rest of the scene.
class Intro : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)
public:
    static constexpr float kStep = 0.005f;

    Intro(core::GameManager& root, engine::Node* canvas);

    // 0 while the fade runs, 1 once it has ended.
    qint64 Fading = 0;

    double alpha() const { return alpha_; }
    void _physics_process();

signals:
    void alphaChanged();

private:
    // Single precision, as a colour component is kept.
    float alpha_ = 1.0f;
};

// The frame counter: how many frames the game ran in the last whole second of the clock.
// The first, partial second shows nothing.
class FpsCounter : public engine::Label {
    Q_OBJECT
public:
    FpsCounter(core::GameManager& root, engine::Node* canvas);

    int framesPerSecond() const { return fps_; }
    void _physics_process();

private:
    const engine::Clock& clock_;
    qint64 second_;
    bool wholeSecond_ = false;
    int frames_ = 0;
    int fps_ = 0;
};

} // namespace shell
