#pragma once

#include "engine/control.h"

#include <QStringList>

namespace engine {
class FrameLoop;
}

namespace economy {

// The prize wheel's animations "Canvas/TheWheel/AnimationPlayer". Each named animation turns
// the wheel a few times and settles it with the won segment under the pointer; the game's
// frame loop drives it, so it turns at the frame rate and ends after a fixed number of
// frames. "WinGoldPetBait" slows down on the pet segment, waits, then creeps on to gold.
class WheelAnimation : public engine::Control {
    Q_OBJECT
    // The wheel's turn in degrees, clockwise, 0 to below 360.
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    Q_PROPERTY(QString current READ current NOTIFY playingChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    // The prize kind of each segment, clockwise from the one under the pointer at 0 degrees.
    Q_PROPERTY(QStringList segments READ segments CONSTANT)
public:
    static constexpr int kSpinFrames = 240;
    static constexpr int kBaitHoldFrames = 30;
    static constexpr int kBaitCreepFrames = 30;
    static constexpr int kTurns = 4;

    WheelAnimation(engine::FrameLoop& loop, engine::Node* parent);

    double angle() const { return angle_; }
    QString current() const { return current_; }
    bool playing() const { return playing_; }
    static QStringList segments();
    // The wheel's angle that puts a prize kind's segment under the pointer.
    static double angleOf(const QString& kind);
    // The prize kind of a wheel animation ("WinGold" -> "Gold"); empty for any other name.
    static QString kindOf(const QString& animation);

    // Starts the named animation from where the wheel stands. An animation of no prize
    // kind ends at once, the wheel unmoved.
    void play(const QString& name);
    // Ends the animation under way at once, where it would have settled, and reports it.
    void finish();
    int length() const { return frames_; }

signals:
    void angleChanged();
    void playingChanged();
    void animation_finished(const QString& name);

private:
    void step();
    void setAngle(double a);

    QString current_;
    bool playing_ = false;
    double angle_ = 0;
    double from_ = 0;
    double to_ = 0;   // where the turning ends (the pet segment for the bait)
    double last_ = 0; // where the animation ends
    int elapsed_ = 0;
    int frames_ = 0;
    int turnFrames_ = 0;
};

} // namespace economy
