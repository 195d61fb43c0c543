#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace app {

// A view's own motion, driven by the game's frame loop: `phase` runs from 0 to 1 over
// `period` frames and changes only `moves` times in that span, so the window draws only
// when something moved. A running animation would instead make the render loop draw at
// every refresh of the display, moves or not.
//
// The clock counts while it is visible (it starts from 0 each time it comes into view,
// as an animation bound to the same visibility restarts) and tells the view nothing
// while its window is not exposed; on the next exposed frame the phase catches up.
class FrameClock : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int moves READ moves WRITE setMoves NOTIFY movesChanged)
    Q_PROPERTY(qreal phase READ phase NOTIFY phaseChanged)
public:
    explicit FrameClock(QQuickItem* parent = nullptr);

    int period() const { return period_; }
    void setPeriod(int frames);
    int moves() const { return moves_; }
    void setMoves(int moves);
    qreal phase() const { return qreal(move_ % moves_) / moves_; }

signals:
    void periodChanged();
    void movesChanged();
    void phaseChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void frame();
    void showMove(qint64 move);

    int period_ = 60;
    int moves_ = 60;
    qint64 frames_ = 0; // counted since the clock last came into view
    qint64 move_ = 0;   // the one the view was last told of
};

} // namespace app
