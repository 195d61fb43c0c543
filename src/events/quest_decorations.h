#pragma once

#include "engine/control.h"
#include "engine/services.h"
#include "engine/sprite.h"

#include <QList>
#include <QRectF>

namespace events {

// A blade picture that turns clockwise on its own, each at its own speed (degrees a frame)
// from its own starting angle. Like the ball, it stands still while its panel is out of
// view.
class Blade : public engine::Sprite {
    Q_OBJECT
public:
    Blade(engine::Services services, const QString& name, QObject* parent);
    double Speed = 0;
};

// A ball that flies, falls and bounces off the walls a scene gives it, losing a sixth of
// its speed at each bounce.
class BounceyBall : public engine::Control {
    Q_OBJECT
public:
    static constexpr double kBounceLoss = 1.2;
    static constexpr double kFall = 10;

    BounceyBall(engine::Services services, const QString& name, QObject* parent);

    qint64 speed = 500;
    QPointF velocity;
    // The ball's radius and the solid rectangles it bounces off, in its parent's frame.
    double radius = 16;
    QList<QRectF> walls;

private:
    void step(double delta);
};

} // namespace events
