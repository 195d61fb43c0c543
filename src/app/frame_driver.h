#pragma once

#include "engine/frame_loop.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace app {

// Feeds real time into the fixed-step frame loop. A fine-grained timer samples the elapsed
// time; the loop's accumulator turns it into whole 1/60 s frames.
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
