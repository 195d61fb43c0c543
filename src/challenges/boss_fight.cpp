// The sigil memory fight of a ready boss: the boss lights a sequence of sigils, the player
// taps it back; each sequence done is a hit, each wrong tap costs a life, and three lost
// lives heal the boss fully.
#include "challenges/boss_roster.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/particle_emitter.h"
#include "events/random_event.h"
#include "shell/settings.h"

#include <algorithm>

namespace challenges {

namespace {
const QColor kDark = QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1);
const QColor kLit = QColor::fromRgbF(1, 1, 1, 1);
// Both waits run on the same BossIconTimer, and getReadyCountdown compares its wait time with this
// constant to tell the opening pause from the sigil steps. The two values must therefore stay
// different, and the pause must be set from the constant itself.
constexpr double kGetReadySeconds = 3;
constexpr double kSigilSeconds = 0.25;
} // namespace

void Bosses::drawSigilsDark() {
    for (engine::Button* sigil : PossibleIcons)
        sigil->setModulate(kDark);
}

// Opens a fight with the get-ready pause; the first timeout then lights the first sigil. The hold
// taken on the event timer lasts through defeats and is released in kill().
void Bosses::_on_face_boss_pressed() {
    if (const BossInfo* boss = currentInfo()) NumberOfIcons = boss->sigils;
    BossIconTimer->setWaitTime(kGetReadySeconds);
    TimeSplash->show();
    FaceBoss->hide();
    FightBoss->hide();
    BossFight->show();
    Instructions->setText(QStringLiteral("Memorize!"));
    BossIconTimer->start();
    Spawning = 3;
    root_.holds().take(core::HoldOwner::BossFight, {core::Held::EventTimer});
}

void Bosses::getReadyCountdown() {
    const double left = BossIconTimer->timeLeft();
    if (BossIconTimer->waitTime() == kGetReadySeconds && Spawning == 3 && left > 0.5) {
        // The added 1 rounds the time left up to whole seconds: 2.4 s left shows 3, 1.2 shows 2
        // and 0.6 shows 1. At 0.5 s or less the splash goes, just before the first sigil lights.
        GetReady->show();
        // The first frame still sees the whole 3 s left; it counts 3, not 4.
        const qint64 count = std::min<qint64>(qint64(left + 1), qint64(kGetReadySeconds));
        GetReady->setText(QStringLiteral("Get ready\n") + QString::number(count));
    } else {
        GetReady->hide();
        TimeSplash->hide();
    }
}

// Each sigil takes two timeouts, one to light it and one to darken it, with JustLit telling which
// is next. A sequence of 3 needs six timeouts; the sixth finds NumberOfIcons at 0, leaves the
// timer unstarted and opens the board to taps.
void Bosses::_on_boss_icon_timer_timeout() {
    if (NumberOfIcons < 0) return;
    BossIconTimer->setWaitTime(kSigilSeconds);
    if (JustLit == 0) {
        engine::Button* sigil = PossibleIcons.at(qsizetype(root_.rng().randi_range(0, 8)));
        sigil->setModulate(kLit);
        // The same sigil may be drawn more than once. Each draw gets its own entry, so it has to
        // be tapped as often as it was lit, and the dark step between makes a repeat visible.
        ChosenSigils.append(sigil);
        NumberOfIcons -= 1;
        JustLit = 1;
        BossIconTimer->start();
    } else {
        drawSigilsDark();
        JustLit = 0;
        if (NumberOfIcons != 0) {
            BossIconTimer->start();
        } else {
            Instructions->setText(QStringLiteral("Tap sigils in order!"));
            Repeating = 1;
        }
    }
}

// Here k counts from 1. A right tap takes the front entry off ChosenSigils; a wrong one costs a
// life but leaves the list alone, so the same sigil is still expected next.
void Bosses::tapSigil(int k) {
    if (Repeating != 1 || ChosenSigils.isEmpty()) return;
    engine::Button* sigil = PossibleIcons.at(k - 1);
    // The first three sigils buzz short on a right tap and long on a wrong one; the other
    // six the other way round.
    const bool firstRow = k <= 3;
    const bool vibrate = root_.settings().BossVib == 1;
    if (ChosenSigils.first() == sigil) {
        BossParticles->setPosition(sigil->position() + QPointF(100, 100));
        BossParticles->start();
        ChosenSigils.removeFirst();
        if (vibrate) root_.platform().vibrate(firstRow ? 50 : 100);
    } else {
        Hurt->play(QStringLiteral("flash"));
        Lives -= 1;
        if (vibrate) root_.platform().vibrate(firstRow ? 100 : 50);
    }
}

void Bosses::defeatCheck() {
    if (Lives >= 1) return;
    root_.lootLog().appendText(QStringLiteral("\n [color=red]Defeated by ") + bossName() +
                               QStringLiteral("[/color]"));
    BossHealth = BossMaxHealth;
    // Repeating at 1 with an emptied list is the state endOfSequence waits for, so it starts the
    // next sequence after a defeat too. The wait time set below gives that sequence the full
    // get-ready pause.
    Repeating = 1;
    BossIconTimer->setWaitTime(kGetReadySeconds);
    GetReady->show();
    TimeSplash->show();
    Lives = 3;
    Dead = 1;
    ChosenSigils.clear();
    JustLit = 0;
}

void Bosses::endOfSequence() {
    if (Repeating != 1 || !ChosenSigils.isEmpty()) return;
    const qint64 power = root_.Power;
    // The halving is in whole numbers, so a Power of 7 deals 3 to 7.
    const qint64 damage = root_.rng().randi_range(power / 2, power);
    const core::LootLogFiltering& filters = root_.lootLogFiltering();
    core::LootLog& log = root_.lootLog();
    if (Dead == 0) {
        if (root_.ActivePet == u"The Last" && root_.petChance(4)) {
            // The pet's punch reuses the same roll: with 30 damage the boss loses 60 in all, while
            // the damage line still reports 30.
            BossHealth -= damage;
            log.appendIf(filters.PetActivation,
                         QStringLiteral("\nThe Last punches the boss for extra damage"));
        }
        BossHealth -= damage;
        log.appendIf(filters.BossDamage,
                     QStringLiteral("\n[color=red]Dealt ") + QString::number(damage) +
                         QStringLiteral(" damage to ") + bossName() + QStringLiteral("[/color]"));
    } else {
        // The list was emptied by a defeat and not by tapping, so this pass deals no damage and
        // only clears the mark.
        Dead = 0;
    }
    if (BossHealth > 0) {
        Repeating = 0;
        Instructions->setText(QStringLiteral("Memorize!"));
        if (const BossInfo* boss = currentInfo()) NumberOfIcons = boss->sigils;
        BossIconTimer->start();
    } else {
        kill();
    }
}

} // namespace challenges
