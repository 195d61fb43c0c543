#pragma once

#include "engine/control.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "engine/timer.h"

#include <QList>

namespace core {
class GameManager;
}

namespace events {

// A sprite that turns by a fifth of a degree every frame: forwards when `Direction` is 1,
// backwards otherwise.
class RadiantShine : public engine::Sprite {
    Q_OBJECT
public:
    static constexpr double kStep = 0.2;
    RadiantShine(const QString& name, QObject* parent, qint64 direction = 0);
    qint64 Direction = 0;
    void turn() { setRotation(rotation() + (Direction == 1 ? kStep : -kStep)); }
};

// A turning star that picks its own size (1 to 4 times) and place as it enters the scene.
class Star : public RadiantShine {
    Q_OBJECT
public:
    Star(core::GameManager& root, const QString& name, QObject* parent, qint64 direction = 0);
};

// The Omen chain's scan lines. Every 120 s, while the chain seeks its shards and the player
// is away from the Void, the screen alternates between calm and warped; each warp writes
// the hint that sends the player back.
class Scanlines : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(bool warped READ warped NOTIFY warpedChanged)
public:
    static constexpr double kHintSeconds = 120;
    Scanlines(core::GameManager& root, QObject* parent);

    engine::Timer* HintTimer;
    bool warped() const { return warped_; }
    void _on_hint_timer_timeout();

signals:
    void warpedChanged();

private:
    core::GameManager& root_;
    bool warped_ = false;
};

// Two bars that drift towards opposite ends of their ranges and rest there.
class ProgressBars : public engine::Control {
    Q_OBJECT
public:
    static constexpr double kStep = 0.1;
    ProgressBars(const QString& name, QObject* parent);
    engine::ProgressBar* TopBar;
    engine::ProgressBar* BottomBar;
    void drift();
};

// The backdrops of the steed quests under way, placed on the main screen beside the panels
// ("Canvas/QuestEffects"): the Omen scan lines and red glow, the Beastial vine, the Radiant
// shine and the Celestial stars. They follow the quest stages on every frame; nothing
// reads them back.
class QuestEffects : public engine::Node {
    Q_OBJECT
public:
    static constexpr int kStars = 9;
    QuestEffects(core::GameManager& root, engine::Node* canvas);

    Scanlines* scanlines;
    engine::Control* RedGlow;
    engine::Control* BeastVine;
    engine::Control* RadiantContainer;
    engine::Control* CelestialStars;
    QList<RadiantShine*> shines;
    QList<Star*> stars;
    ProgressBars* bars;

    // The Omen start shows the scan lines and glow at once; the Omen steed hides them.
    void setOmenShown(bool shown);
    // The effects of the scene `root` heads, if it has them.
    static QuestEffects* of(core::GameManager& root);

private:
    void update();
    core::GameManager& root_;
};

} // namespace events
