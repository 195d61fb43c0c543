/*
 * Keeps the animated backdrops of the steed quests in step with the quest stages held by the game
 * manager. One frame callback, registered by the QuestEffects constructor, reads those stages,
 * sets what is visible and then moves the shines, bars and stars on show. The Omen scan lines
 * change apart from it, on a repeating timer that flips them between calm and warped.
 */
#include "events/quest_effects.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/frame_loop.h"

#include <algorithm>

namespace events {

namespace {

const QString kWarpHint = QStringLiteral(
    "\n[color=red][shake rate=20.0 level=5 connected=1]REALITY WARPS AS HE DRAWS EVER NEARER."
    "\n\nSEEK HIM WHERE SHE WITHOUT A VISAGE CAN BE FOUND.[/shake][/color]");

} // namespace

RadiantShine::RadiantShine(const QString& name, QObject* parent, qint64 direction)
    : engine::Sprite(name, parent), Direction(direction) {}

Star::Star(core::GameManager& root, const QString& name, QObject* parent, qint64 direction)
    : RadiantShine(name, parent, direction) {
    const double scale = double(root.rng().randi_range(1, 4));
    // One number serves both axes, so a star grows without being stretched.
    setScale({scale, scale});
    const double x = double(root.rng().randi_range(0, 720));
    const double y = double(root.rng().randi_range(100, 1000));
    setPosition({x, y});
}

Scanlines::Scanlines(core::GameManager& root, QObject* parent)
    : engine::Control(QStringLiteral("Scanlines"), parent), root_(root) {
    // The timer starts over by itself as well, so an expiry outside the shard stage (before
    // the chain starts, or in the Void) does not end the hints for the rest of the session.
    HintTimer = new engine::Timer(root.loop(), QStringLiteral("HintTimer"), this, kHintSeconds,
                                  false, true);
    connect(HintTimer, &engine::Timer::timeout, this, &Scanlines::_on_hint_timer_timeout);
}

void Scanlines::_on_hint_timer_timeout() {
    // An ignored expiry leaves warped_ as it was, so the alternation pauses in the Void and goes
    // on from the same state afterwards.
    if (root_.OmenQuest != 1 || root_.Location == u"Void") return;
    warped_ = !warped_;
    emit warpedChanged();
    // Starting calm, the first expiry that counts warps and writes the hint, the second only
    // calms, so hints come at least 240 s apart.
    if (warped_) root_.lootLog().appendIf(root_.lootLogFiltering().QuestHints, kWarpHint);
}

ProgressBars::ProgressBars(const QString& name, QObject* parent) : engine::Control(name, parent) {
    TopBar = new engine::ProgressBar(QStringLiteral("TopBar"), this);
    BottomBar = new engine::ProgressBar(QStringLiteral("BottomBar"), this);
}

void ProgressBars::drift() {
    // At 0.1 a frame, a distance of 100 takes about 1000 frames; the clamp then holds the bar at
    // its limit.
    TopBar->setValue(std::clamp(TopBar->value() - kStep, TopBar->minValue(), TopBar->maxValue()));
    BottomBar->setValue(
        std::clamp(BottomBar->value() + kStep, BottomBar->minValue(), BottomBar->maxValue()));
}

QuestEffects::QuestEffects(core::GameManager& root, engine::Node* canvas)
    : engine::Node(QStringLiteral("QuestEffects"), canvas), root_(root) {
    scanlines = new Scanlines(root, this);
    RedGlow = new engine::Control(QStringLiteral("RedGlow"), this);
    // Dereferences both scanlines and RedGlow, so it has to follow the creation of the two.
    setOmenShown(false);
    BeastVine = new engine::Control(QStringLiteral("BeastVine"), this);
    RadiantContainer = new engine::Control(QStringLiteral("RadiantContainer"), this);
    CelestialStars = new engine::Control(QStringLiteral("CelestialStars"), this);
    for (engine::Control* backdrop : {BeastVine, RadiantContainer, CelestialStars})
        backdrop->hide();

    // Two shines turning against each other behind the Radiant backdrop, with a pair of
    // light bars sweeping across it.
    shines = {new RadiantShine(QStringLiteral("RadiantShine"), RadiantContainer, 1),
              new RadiantShine(QStringLiteral("RadiantShine2"), RadiantContainer, 0)};
    shines[0]->setPosition({360, 560});
    shines[1]->setPosition({360, 560});
    bars = new ProgressBars(QStringLiteral("ProgressBars"), RadiantContainer);
    bars->TopBar->setValue(100);
    bars->BottomBar->setValue(0);

    // The remainder alternates the directions: Star1 gets 0 and turns backwards, Star2 gets 1 and
    // turns forwards.
    for (int i = 0; i < kStars; ++i)
        stars.append(new Star(root, QStringLiteral("Star%1").arg(i + 1), CelestialStars, i % 2));

    // Registered last, once every pointer and list that update() walks through is filled.
    root.loop().onFrame(this, [this](double) { update(); });
}

void QuestEffects::setOmenShown(bool shown) {
    scanlines->setVisible(shown);
    RedGlow->setVisible(shown);
}

QuestEffects* QuestEffects::of(core::GameManager& root) {
    return root.canvas()->require<QuestEffects>(QStringLiteral("QuestEffects"));
}

void QuestEffects::update() {
    // This only ever shows the pair. Past stage 2 it stays as it is until setOmenShown(false) is
    // called, and such a call during stage 1 or 2 is undone on the next frame.
    if (root_.OmenQuest == 1 || root_.OmenQuest == 2) setOmenShown(true);
    BeastVine->setVisible(root_.BeastialQuest == 1);
    RadiantContainer->setVisible(root_.RadiantQuest == 1);
    CelestialStars->setVisible(root_.CelestialQuest == 1);
    // A hidden backdrop stands still, so that a screen with nothing under way changes
    // nothing from frame to frame.
    if (RadiantContainer->visible()) {
        for (RadiantShine* shine : shines)
            shine->turn();
        bars->drift();
    }
    if (CelestialStars->visible())
        for (Star* star : stars)
            star->turn();
}

} // namespace events
