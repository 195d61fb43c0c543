/*
 * Funnels window closes and signals into requestClose, which asks the game's root for a save and
 * ends in quitNow. The save's answer, the timer and a repeated request can each get there, and
 * quit_called_ lets only the first call quit_. Signals cross from the handler to the event loop
 * through a socket pair.
 */
#include "app/game_closer.h"

#include "account/save_upload.h"
#include "app/app_host.h"
#include "core/game_manager.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QWindow>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {

// The signal handler may only write to a descriptor; the main loop reads the other end.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

GameCloser::GameCloser(AppHost& host, std::function<void()> quit)
    : host_(host), quit_(std::move(quit)) {
    bound_.setSingleShot(true);
    bound_.setInterval(kSaveWaitMs);
    connect(&bound_, &QTimer::timeout, this, &GameCloser::quitNow);
}

GameCloser::~GameCloser() {
    if (!signals_) return;
    // The default handlers return before the descriptors close, so a late signal does not write to
    // a closed one.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void GameCloser::requestClose() {
    if (closing_) {
        quitNow();
        return;
    }
    closing_ = true;
    auto* game = qobject_cast<core::GameManager*>(host_.scenes().root());
    account::SaveUpload* upload = game ? game->saveUpload() : nullptr;
    if (!upload) {
        quitNow();
        return;
    }
    // Started before the save, so that an answer arriving during the call can still stop it.
    bound_.start();
    // The answer may come after the closer is gone, and the guarded pointer is then null.
    QPointer<GameCloser> self(this);
    upload->saveBeforeLeaving([self](bool) {
        // Saved or refused, there is nothing more to wait for.
        if (self) self->quitNow();
    });
}

void GameCloser::quitNow() {
    bound_.stop();
    if (quit_called_) return;
    quit_called_ = true;
    quit_();
}

void GameCloser::watch(QWindow* window) {
    if (window) window->installEventFilter(this);
}

bool GameCloser::eventFilter(QObject* watched, QEvent* event) {
    // Once quitting has begun, close events pass through and the window can go down.
    if (event->type() != QEvent::Close || quit_called_) return QObject::eventFilter(watched, event);
    // The window stays until the save is in; quitting takes it down.
    event->ignore();
    requestClose();
    return true;
}

void GameCloser::watchSignals() {
    if (signals_ || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    signals_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(signals_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        // One byte is taken per activation, so two quick signals make two requests and the second
        // quits at once.
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        requestClose();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace app
