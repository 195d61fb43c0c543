#pragma once

#include "engine/button.h"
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
// A single tap names the place in the loot log, a double tap travels there.
class Monolith : public engine::Sprite {
    Q_OBJECT
    Q_PROPERTY(QString CurrentLocation READ currentLocation NOTIFY pickChanged)
public:
    // How long a first tap waits for the second.
    static constexpr double kDoubleTapTime = 0.3;

    Monolith(core::GameManager& root, engine::Node* canvas);

    QString CurrentLocation;                  // "" until the first pick
    QString Colour = QStringLiteral("white"); // colour name of the picked place
    QStringList PotentialLocations;           // filled and emptied within one pick
    qint64 LocationListening = 0;             // 1 while a first tap waits for a second

    // Makes a pick (once the Desert is open) and rearms the pick timer.
    Q_INVOKABLE void Calibrate();
    // Tints the monolith for its place and shows the glow exactly while the player is there.
    Q_INVOKABLE void Glow();
    // A tap on the monolith.
    void _on_button_pressed();
    // The double-tap wait ran out after a single tap.
    void _on_dc_timer_timeout();

    engine::Control* glow() const { return glow_; }
    engine::Button* tapButton() const { return button_; }
    engine::Timer* pickTimer() const { return pickTimer_; }
    engine::Timer* DCTimer() const { return dcTimer_; }
    QString currentLocation() const { return CurrentLocation; }

signals:
    void pickChanged();

private:
    // Presses the map's travel entry of the picked place when the player may go there.
    void travelToPick();

    core::GameManager& root_;
    engine::Control* glow_;
    engine::Button* button_;
    engine::Timer* pickTimer_;
    engine::Timer* dcTimer_;
};

} // namespace challenges
