/*
 * Moves the wheel's angle one step per frame and reports when it has settled. play() works out the
 * target angles and frame counts; step() then eases the angle from from_ to to_ and, for the bait,
 * on to last_. finish() jumps to the last frame and goes through the same step(), so an early end
 * lands and reports just as a full run does.
 */
#include "economy/wheel_animation.h"

#include "engine/frame_loop.h"

#include <cmath>

namespace economy {

namespace {
constexpr double kSegment = 45;

// std::fmod keeps the sign of its argument, so -45 stays -45 and needs the added turn to become
// 315.
double normalised(double a) {
    a = std::fmod(a, 360);
    return a < 0 ? a + 360 : a;
}
double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}
double easeInOut(double t) {
    return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}
} // namespace

WheelAnimation::WheelAnimation(engine::FrameLoop& loop, engine::Node* parent)
    : engine::Control(QStringLiteral("AnimationPlayer"), parent) {
    loop.onFrame(this, [this](double) { step(); });
}

QStringList WheelAnimation::segments() {
    // Gold follows the pet clockwise, so the bait's last creep lands on it.
    return {QStringLiteral("Gold"),  QStringLiteral("Pet"),  QStringLiteral("Title"),
            QStringLiteral("Town"),  QStringLiteral("Mana"), QStringLiteral("Wood"),
            QStringLiteral("Herbs"), QStringLiteral("Ore")};
}

// The kind must be one of segments(). Pet, at index 1, gives -45, which becomes 315 degrees.
double WheelAnimation::angleOf(const QString& kind) {
    return normalised(-kSegment * double(segments().indexOf(kind)));
}

QString WheelAnimation::kindOf(const QString& animation) {
    static const QList<QPair<QString, QString>> names{
        {QStringLiteral("WinGold"), QStringLiteral("Gold")},
        {QStringLiteral("WinGoldPetBait"), QStringLiteral("Gold")},
        {QStringLiteral("WinMana"), QStringLiteral("Mana")},
        {QStringLiteral("WinHerbs"), QStringLiteral("Herbs")},
        {QStringLiteral("WinWood"), QStringLiteral("Wood")},
        {QStringLiteral("WinOre"), QStringLiteral("Ore")},
        {QStringLiteral("WinTown"), QStringLiteral("Town")},
        {QStringLiteral("WinTitle"), QStringLiteral("Title")},
        {QStringLiteral("WinPetReal"), QStringLiteral("Pet")},
    };
    for (const auto& [name, kind] : names)
        if (name == animation) return kind;
    return {};
}

void WheelAnimation::play(const QString& name) {
    const QString kind = kindOf(name);
    current_ = name;
    playing_ = true;
    elapsed_ = 0;
    from_ = angle_;
    if (kind.isEmpty()) {
        to_ = last_ = from_;
        // A length of one frame keeps the division in step() off zero; the end is reported at the
        // next step.
        turnFrames_ = frames_ = 1;
    } else {
        const bool bait = name == u"WinGoldPetBait";
        const double stop = angleOf(bait ? QStringLiteral("Pet") : kind);
        // Goes forward by four whole turns and the rest of the way. From 315 to Mana at 180 the
        // rest is 225, so to_ is 1980, which setAngle wraps to 180.
        to_ = from_ + kTurns * 360 + normalised(stop - from_);
        last_ = bait ? to_ + kSegment : to_;
        turnFrames_ = kSpinFrames;
        frames_ = bait ? kSpinFrames + kBaitHoldFrames + kBaitCreepFrames : kSpinFrames;
    }
    emit playingChanged();
}

void WheelAnimation::finish() {
    if (!playing_) return;
    elapsed_ = frames_ - 1;
    step();
}

void WheelAnimation::step() {
    if (!playing_) return;
    ++elapsed_;
    // The bait runs 300 frames: it turns up to frame 240, stands still from 241 to 270 and creeps
    // from 271 to 300.
    if (elapsed_ <= turnFrames_)
        setAngle(from_ + (to_ - from_) * easeOut(double(elapsed_) / turnFrames_));
    else if (elapsed_ > turnFrames_ + kBaitHoldFrames)
        setAngle(to_ + (last_ - to_) * easeInOut(double(elapsed_ - turnFrames_ - kBaitHoldFrames) /
                                                 kBaitCreepFrames));
    if (elapsed_ < frames_) return;
    setAngle(last_);
    // Cleared before the signals go out, so their slots see the animation as over and a finish()
    // called from one does nothing.
    playing_ = false;
    emit playingChanged();
    emit animation_finished(current_);
}

void WheelAnimation::setAngle(double a) {
    a = normalised(a);
    if (a == angle_) return;
    angle_ = a;
    emit angleChanged();
}

} // namespace economy
