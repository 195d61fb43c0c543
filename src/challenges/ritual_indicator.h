#pragma once

#include "engine/change.h"
#include "engine/control.h"

#include <QList>
#include <QPair>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace challenges {

class RitualSigil;

// The ritual indicator "Canvas/RitualIndicator": marks the resource row of the running
// ritual on the main screen and nudges the six resource rows aside to make room for it.
class RitualIndicator : public engine::Control {
    Q_OBJECT
    // The resource whose row is marked ("Gold", "Wood", "Herb", "Ore") or "" for none.
    Q_PROPERTY(QString markedRow READ markedRow NOTIFY markedRowChanged)
public:
    static constexpr double kPeriod = 0.25;
    static constexpr double kRowShift = 20;
    static inline const QPointF kOffScreen{-400, 671};

    RitualIndicator(core::GameManager& root, RitualSigil& sigil, engine::Node* canvas);

    void _on_timer_timeout();
    QString markedRow() const { return markedRow_; }

    engine::Timer* Timer;

signals:
    void markedRowChanged();

private:
    core::GameManager& root_;
    RitualSigil& sigil_;
    // Each resource caption and icon with the place the layout gave it.
    QList<QPair<engine::Control*, QPointF>> rows_;
    QString markedRow_;
};

} // namespace challenges
