#include "events/quest_decorations.h"

#include <cmath>
#include <limits>

namespace {
// How far (a fraction of one frame's move) a ball may already touch a wall.
constexpr double kTouch = 1e-6;
// The canvas's width: a panel this far left or right of its open place is out of view.
constexpr double kScreenWidth = 720;

// A decoration on a hidden panel, or one parked or slid out of the screen, stands still:
// nobody would see it move.
bool inView(const QObject& decoration) {
    for (const QObject* p = decoration.parent(); p; p = p->parent()) {
        const auto* c = qobject_cast<const engine::Control*>(p);
        if (!c) continue;
        if (!c->visible() || std::abs(c->position().x()) >= kScreenWidth) return false;
    }
    return true;
}
} // namespace

namespace events {

Blade::Blade(engine::Services services, const QString& name, QObject* parent)
    : engine::Sprite(name, parent) {
    Speed = services.rng.randf_range(0.1, 0.3);
    setRotation(services.rng.randf_range(0, 360));
    services.loop.onFrame(this, [this](double) {
        if (inView(*this)) setRotation(rotation() + Speed);
    });
}

BounceyBall::BounceyBall(engine::Services services, const QString& name, QObject* parent)
    : engine::Control(name, parent) {
    const QPointF direction(-200, -200);
    velocity = direction / std::hypot(direction.x(), direction.y()) * double(speed);
    services.loop.onFrame(this, [this](double delta) {
        if (inView(*this)) step(delta);
    });
}

void BounceyBall::step(double delta) {
    const QPointF from = position();
    const QPointF move = velocity * delta;
    // The earliest wall the ball's centre meets, each wall grown by the radius.
    double first = std::numeric_limits<double>::infinity();
    QPointF normal;
    for (const QRectF& wall : walls) {
        const QRectF grown = wall.adjusted(-radius, -radius, radius, radius);
        double enter = -std::numeric_limits<double>::infinity();
        double leave = std::numeric_limits<double>::infinity();
        QPointF hit;
        bool misses = false;
        const double starts[] = {from.x(), from.y()};
        const double moves[] = {move.x(), move.y()};
        const double lows[] = {grown.left(), grown.top()};
        const double highs[] = {grown.right(), grown.bottom()};
        for (int axis = 0; axis < 2 && !misses; ++axis) {
            if (moves[axis] == 0) {
                misses = starts[axis] <= lows[axis] || starts[axis] >= highs[axis];
                continue;
            }
            double t1 = (lows[axis] - starts[axis]) / moves[axis];
            double t2 = (highs[axis] - starts[axis]) / moves[axis];
            const double side = t1 < t2 ? -1 : 1;
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                hit = axis == 0 ? QPointF(side, 0) : QPointF(0, side);
            }
            leave = std::min(leave, t2);
        }
        // A wall counts from the moment the ball touches it (within rounding of the last
        // stop), so a ball resting on the floor does not sink into it; one it moves away from
        // does not.
        if (misses || hit.isNull() || enter > leave || enter < -kTouch || enter > 1 || leave <= 0 ||
            enter >= first)
            continue;
        first = std::max(enter, 0.0);
        normal = hit;
    }

    if (first <= 1) {
        setPosition(from + move * first);
        if (normal.x() != 0) velocity.setX(-velocity.x());
        if (normal.y() != 0) velocity.setY(-velocity.y());
        velocity /= kBounceLoss;
    } else {
        setPosition(from + move);
    }
    velocity.setY(velocity.y() + kFall);
}

} // namespace events
