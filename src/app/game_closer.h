#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QSocketNotifier;
class QWindow;

namespace app {

class AppHost;

// Closing the game keeps what was played: the window's close, SIGTERM or SIGINT first send
// the main scene's state to the server and quit once it is in, or after kSaveWaitMs when the
// server does not answer in time. A second close quits at once; outside a signed-in main
// scene there is nothing to save and the game quits at once.
class GameCloser : public QObject {
    Q_OBJECT
public:
    static constexpr int kSaveWaitMs = 3000;

    GameCloser(AppHost& host, std::function<void()> quit);
    ~GameCloser() override;

    void requestClose();
    bool closing() const { return closing_; }

    // Takes over the close of this window (its close button, the window manager's close).
    void watch(QWindow* window);
    // SIGTERM and SIGINT close the game this way from now on. One closer per process.
    void watchSignals();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quitNow();

    AppHost& host_;
    std::function<void()> quit_;
    QTimer bound_;
    bool closing_ = false;
    bool quit_called_ = false;
    QSocketNotifier* signals_ = nullptr;
};

} // namespace app
