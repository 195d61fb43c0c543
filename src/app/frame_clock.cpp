/*
 * Counts loop frames while the item is visible and turns the count into a move number, signalling
 * the view only when the resulting phase differs.
 */
#include "app/frame_clock.h"

#include "app/app_host.h"

#include <QQuickWindow>

namespace app {

FrameClock::FrameClock(QQuickItem* parent) : QQuickItem(parent) {}

void FrameClock::setPeriod(int frames) {
    if (frames < 1 || frames == period_) return;
    period_ = frames;
    emit periodChanged();
}

void FrameClock::setMoves(int moves) {
    if (moves < 1 || moves == moves_) return;
    moves_ = moves;
    emit movesChanged();
}

void FrameClock::componentComplete() {
    QQuickItem::componentComplete();
    // Hooked up here because the item has no QML engine yet in its constructor.
    AppHost::of(qmlEngine(this)).services().loop.onFrame(this, [this](double) { frame(); });
}

void FrameClock::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue) {
        frames_ = 0;
        showMove(0);
    }
}

void FrameClock::frame() {
    if (!isVisible()) return;
    ++frames_;
    const QQuickWindow* shownIn = window();
    if (!shownIn || !shownIn->isExposed()) return;
    // Integer division holds each move: with period 60 and moves 4, frame 14 gives 0 and frame 15
    // gives 1.
    showMove(frames_ * moves_ / period_);
}

void FrameClock::showMove(qint64 move) {
    if (move == move_) return;
    const qreal before = phase();
    move_ = move;
    if (phase() != before) emit phaseChanged();
}

} // namespace app
