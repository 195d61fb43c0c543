/*
 * Polls the sigil's preferred resource four times a second and moves controls to match: the marker
 * goes to that resource's row, or off screen when no ritual runs. It only reads the sigil, so a
 * change can show up to a quarter second late.
 */
#include "challenges/ritual_indicator.h"

#include "challenges/ritual_sigil.h"
#include "core/character_stats.h"
#include "core/game_manager.h"
#include "engine/timer.h"

namespace challenges {

RitualIndicator::RitualIndicator(core::GameManager& root, RitualSigil& sigil, engine::Node* canvas)
    : engine::Control(QStringLiteral("RitualIndicator"), canvas),
      Timer(new engine::Timer(root.loop(), QStringLiteral("Timer"), this, kPeriod, false, true)),
      root_(root), sigil_(sigil) {
    setPosition(kOffScreen);
    core::CharacterStats& s = root.characterStats();
    // Positions are taken once, here, so the layout has to be settled before construction.
    for (engine::Control* c : std::initializer_list<engine::Control*>{
             s.Gold, s.Wood, s.Herbs, s.Ore, s.Mana, s.Souls, s.GoldIcon, s.AxeIcon, s.ShovelIcon,
             s.PickaxeIcon, s.WandIcon, s.VesselIcon})
        rows_.append({c, c->position()});
    connect(Timer, &engine::Timer::timeout, this, &RitualIndicator::_on_timer_timeout);
}

void RitualIndicator::_on_timer_timeout() {
    const QString& type = sigil_.PreferredType;
    const bool running = !type.isEmpty();
    if (engine::assignIfChanged(markedRow_, type)) emit markedRowChanged();
    // Shifting from the stored base keeps repeated ticks from adding up: a row at x 30 stays at
    // 50.
    for (const auto& [row, base] : rows_)
        row->setPosition(running ? base + QPointF(kRowShift, 0) : base);
    if (!running)
        setPosition(kOffScreen);
    else if (type == u"Gold")
        setPosition({7, 671});
    else if (type == u"Wood")
        setPosition({7, 708});
    else if (type == u"Herb")
        setPosition({7, 747});
    else if (type == u"Ore")
        setPosition({7, 783});
}

} // namespace challenges
