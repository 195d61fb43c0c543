#pragma once

#include "engine/node.h"
#include "engine/services.h"
#include "engine/sprite.h"

#include <QStringList>

namespace engine {
class Label;
class ProgressBar;
class Timer;
} // namespace engine

namespace account {

// The loading screen "splash_screen": a bar that fills in random steps under a random
// phrase, then leads into the main scene.
class LoadingScreen : public engine::Node {
    Q_OBJECT
public:
    static const QStringList RandomWords;
    static constexpr double kTickPeriod = 0.1;

    explicit LoadingScreen(engine::Services services, QObject* parent = nullptr);

    void _ready();
    void _on_timer_timeout();

    engine::Timer* Timer;
    engine::ProgressBar* ProgressBar;
    engine::Label* RandomShoutout;

signals:
    // The bar is full and its second has passed: the main scene takes over. Sent once.
    void mainSceneRequested();

private:
    engine::Services services_;
    engine::Timer* enterTimer_;
    bool entering_ = false;
};

// The spinning gear icon "serverhelmet" of the login screen's contacting-server overlay:
// one of the ten gear pictures, picked at its start, turning a full circle every six
// seconds.
class ServerHelmet : public engine::Sprite {
    Q_OBJECT
public:
    static const QStringList Sprites;

    ServerHelmet(engine::Services services, QObject* parent);

    void _ready();
    void _physics_process();

private:
    engine::Services services_;
};

} // namespace account
