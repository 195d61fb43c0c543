#include "app/frame_driver.h"

namespace app {

FrameDriver::FrameDriver(engine::FrameLoop& loop, QObject* parent) : QObject(parent), loop_(loop) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Just under a frame: nearly every tick runs one step, and none waits a whole frame.
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] {
        const qint64 ns = elapsed_.nsecsElapsed();
        elapsed_.restart();
        loop_.advanceRealTime(double(ns) / 1e9);
    });
}

void FrameDriver::start() {
    elapsed_.start();
    timer_.start();
}

} // namespace app
