/*
 * Drives the login screen from signals and prints its progress on stderr. The constructor starts
 * the clock, and onScene then runs for the current scene and on each scene change, hooking into
 * the scene's root when that is a login handler. The hooks share registering_, which lets the
 * sequence start once per login scene. Separately, watch reports the window's milestones and a
 * tally each second.
 */
#include "app/bench_sign_in.h"

#include "account/login_handler.h"
#include "engine/button.h"

#include <QQuickWindow>
#include <cstdio>

namespace app {

BenchSignIn::BenchSignIn(SceneSwitcher& scenes, const engine::FrameLoop& loop, QObject* parent)
    : QObject(parent), scenes_(scenes), loop_(loop) {
    since_.start();
    connect(&scenes_, &SceneSwitcher::sceneChanged, this, &BenchSignIn::onScene);
    // The signal tells only of later changes, so a scene that is already up is handled here.
    onScene();
}

void BenchSignIn::watch(QQuickWindow& window) {
    connect(&window, &QWindow::visibleChanged, this, [this](bool shown) {
        if (shown) report("window shown");
    });
    connect(
        &window, &QQuickWindow::frameSwapped, this, [this] { report("first frame"); },
        Qt::SingleShotConnection);
    if (window.isVisible()) report("window shown");
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++frames_; });
    connect(&second_, &QTimer::timeout, this, [this] {
        // The loop's counter keeps running, so the difference is printed: from 1000 to 1060 gives
        // 60 steps.
        std::fprintf(stderr, "bench: frames %d steps %lld\n", frames_,
                     static_cast<long long>(loop_.frame() - steps_));
        frames_ = 0;
        steps_ = loop_.frame();
    });
    steps_ = loop_.frame();
    second_.start(1000);
}

void BenchSignIn::report(const char* what) {
    std::fprintf(stderr, "bench: %s at %lld ms\n", what, static_cast<long long>(since_.elapsed()));
}

void BenchSignIn::onScene() {
    std::fprintf(stderr, "bench: scene %s at %lld ms\n", qPrintable(scenes_.scene()),
                 static_cast<long long>(since_.elapsed()));
    auto* login = qobject_cast<account::LoginHandler*>(scenes_.root());
    if (!login) return;
    registering_ = false;
    // Everything waits for the world check, which opens the sign-in button. A remembered
    // login signs in; otherwise a quick account is made, and the sign-in waits for the
    // registration, which brings the login form back.
    auto registerAccount = [this, login] {
        // The signal also fires when the button becomes disabled, and that change must not start
        // anything.
        if (registering_ || login->SigninButton().disabled()) return;
        registering_ = true;
        if (!login->Username.isEmpty() && !login->Password.isEmpty()) {
            login->_on_signin_button_pressed();
            return;
        }
        login->_on_register_button_2_pressed();
        login->_on_auto_register_account_pressed();
    };
    // With login as the context, the connection ends when that login screen is destroyed.
    connect(&login->SigninButton(), &engine::Button::disabledChanged, login, registerAccount);
    connect(&login->LoginForm(), &engine::Control::visibleChanged, login, [this, login] {
        if (registering_ && login->LoginForm().visible()) login->_on_signin_button_pressed();
    });
    // The button may already be open, in which case no change would come.
    registerAccount();
}

} // namespace app
