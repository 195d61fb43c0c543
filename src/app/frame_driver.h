#pragma once

#include "engine/frame_loop.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace app {

// Feeds real time into the fixed-step frame loop. A timer at about the frame rate samples
// the elapsed time; the loop's accumulator turns it into whole 1/60 s frames. Waking more
// often than the frames come only costs an idle game its processor time.
class FrameDriver : public QObject {
    Q_OBJECT
public:
    explicit FrameDriver(engine::FrameLoop& loop, QObject* parent = nullptr);
    void start();

private:
    engine::FrameLoop& loop_;
    QTimer timer_;
    QElapsedTimer elapsed_;
};

} // namespace app
