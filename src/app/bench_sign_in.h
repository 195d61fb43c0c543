#pragma once

#include "app/scene_switcher.h"
#include "engine/frame_loop.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace app {

// The idle benchmark's sign-in (bench/idle/run): a fresh quick account, made and signed in
// without a player, so that the game can be measured as a player leaves it. It takes the
// login screen's own steps, each once the server has answered the one before, so the login
// itself stays as it is. Each step reached is printed on stderr with the milliseconds since
// the start, for the benchmark to know what is on screen, and so are the frames drawn and
// the game's steps run in each second.
class BenchSignIn : public QObject {
public:
    BenchSignIn(SceneSwitcher& scenes, const engine::FrameLoop& loop, QObject* parent = nullptr);
    // The window whose first frame and showing are reported.
    void watch(QQuickWindow& window);

private:
    void report(const char* what);
    void onScene();

    SceneSwitcher& scenes_;
    const engine::FrameLoop& loop_;
    QElapsedTimer since_;
    QTimer second_;
    int frames_ = 0;
    qint64 steps_ = 0;
    bool registering_ = false;
};

} // namespace app
