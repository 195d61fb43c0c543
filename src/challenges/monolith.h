#pragma once

#include "engine/sprite.h"

#include <QString>
#include <QStringList>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace challenges {

// The monolith "Canvas/Monolith": every 120 to 300 s it points to one reachable place,
// where the charm roll finds charms more easily; it glows while the player is there.
class Monolith : public engine::Sprite {
    Q_OBJECT
    Q_PROPERTY(QString CurrentLocation READ currentLocation NOTIFY pickChanged)
public:
    Monolith(core::GameManager& root, engine::Node* canvas);

    QString CurrentLocation;                  // "" until the first pick
    QString Colour = QStringLiteral("white"); // colour name of the picked place
    QStringList PotentialLocations;           // filled and emptied within one pick

    // Makes a pick (once the Desert is open) and rearms the pick timer.
    Q_INVOKABLE void Calibrate();
    // Tints the monolith for its place and shows the glow exactly while the player is there.
    Q_INVOKABLE void Glow();

    engine::Control* glow() const { return glow_; }
    engine::Timer* pickTimer() const { return pickTimer_; }
    QString currentLocation() const { return CurrentLocation; }

signals:
    void pickChanged();

private:
    core::GameManager& root_;
    engine::Control* glow_;
    engine::Timer* pickTimer_;
};

} // namespace challenges
