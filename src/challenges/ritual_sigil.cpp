/*
 * Drives the ritual through the state in Shown. With a ritual running, the frame callback starts a
 * random wait and moves Shown from 0 to 1; the timeout draws a resource, places the sigil and sets
 * 2; a tap or the end of the stay returns it to 0, and the next frame starts over. The frame
 * callback also locks the panel and stops the ritual when mana runs out.
 */
#include "challenges/ritual_sigil.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/timer.h"
#include "shell/settings.h"

namespace challenges {

namespace {
// What the second draw of an appearance shows, and each resource's picture.
const char* const kDrawnTypes[] = {"Wood", "Herb", "Ore", "Gold"};

QString textureOf(const QString& type) {
    if (type == u"Wood") return QStringLiteral("assets/woodicon.png");
    if (type == u"Herb") return QStringLiteral("assets/herbicon.png");
    if (type == u"Ore") return QStringLiteral("assets/oreicon.png");
    return QStringLiteral("assets/goldicon.png");
}

const char* const kRitualButtons[] = {"GoldRitualButton", "WoodRitualButton", "HerbRitualButton",
                                      "OreRitualButton"};

// Clamping lets the fade-in keep adding to the opacity each frame without passing 1.
void setOpacity(engine::Control& c, double alpha) {
    QColor tint = c.modulate();
    tint.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    c.setModulate(tint);
}
} // namespace

RitualSigil::RitualSigil(core::GameManager& root, engine::Node* canvas)
    : engine::Sprite(QStringLiteral("RitualSigil"), canvas),
      Timer(new engine::Timer(root.loop(), QStringLiteral("Timer"), this, 30, true)),
      DespawnTimer(new engine::Timer(root.loop(), QStringLiteral("DespawnTimer"), this, 3, true)),
      CollectSigil(new engine::Button(QStringLiteral("CollectSigil"), this)), root_(root) {
    core::CharacterStats& stats = root.characterStats();
    RitualCallout = stats.find<engine::RichLabel>(QStringLiteral("RitualCallout"));
    if (!RitualCallout)
        RitualCallout = new engine::RichLabel(QStringLiteral("RitualCallout"), &stats);
    setPosition(kOffScreen);
    setOpacity(*this, 0);
    setTexture(textureOf(QStringLiteral("Gold")));
    connect(Timer, &engine::Timer::timeout, this, &RitualSigil::_on_timer_timeout);
    connect(DespawnTimer, &engine::Timer::timeout, this, &RitualSigil::_on_despawn_timer_timeout);
    connect(CollectSigil, &engine::Button::pressed, this, &RitualSigil::_on_collect_sigil_pressed);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Shown is left alone: a running wait keeps its remaining time, and a sigil already on screen is
// moved away while its stay runs out, after which the next wait begins.
void RitualSigil::chooseRitual(const QString& type) {
    RitualRunning = 1;
    PreferredType = type;
    setPosition(kOffScreen);
}

// Both timers stop with the ritual, so neither can time out later and change Shown. A sigil left
// on screen can still be tapped, which then only moves it away.
void RitualSigil::stopRitual() {
    RitualRunning = 0;
    Shown = 0;
    Timer->stop();
    DespawnTimer->stop();
    PreferredType.clear();
}

void RitualSigil::lockRitualButtons(bool noMana) {
    // The panel is looked up until it is found, then kept; QPointer turns null if it is destroyed,
    // and the search resumes.
    if (!panel_) panel_ = root_.canvas()->find<engine::Control>(QStringLiteral("Rituals"));
    if (!panel_) return;
    for (const char* name : kRitualButtons)
        if (auto* b = panel_->require<engine::Button>(QLatin1String(name))) {
            if (noMana) b->setChecked(false);
            b->setDisabled(noMana);
        }
    // Returning mana only enables the buttons again; the ritual has to be chosen anew.
    if (noMana)
        if (auto* off = panel_->require<engine::Button>(QStringLiteral("DisableRitualButton")))
            off->setChecked(true);
    if (auto* notice = panel_->require<engine::Control>(QStringLiteral("NoMana")))
        notice->setVisible(noMana);
}

void RitualSigil::frameUpdate() {
    RitualCallout->setText(QStringLiteral("[font_size=25][color=pink]Ritual: ") +
                           (RitualRunning == 1 ? PreferredType : QStringLiteral("None")));
    const bool noMana = root_.Mana < 1;
    lockRitualButtons(noMana);
    // Stopping before the next test keeps a new wait from starting in a frame without mana.
    if (noMana) stopRitual();
    // Without the step to 1 the timer would be restarted each frame and would not run out.
    if (RitualRunning == 1 && Shown == 0) {
        Timer->start(double(root_.rng().randi_range(30, 180)));
        Shown = 1;
    }
    if (Shown == 2) setOpacity(*this, modulate().alphaF() + 0.02);
}

void RitualSigil::_on_timer_timeout() {
    if (root_.settings().RitualVib == 1) root_.platform().vibrate(200);
    // Half the draws take the preferred type outright and the rest pick evenly from four, so it
    // comes up 1/2 + 1/8 = 62.5% of the time.
    if (root_.rng().randi_range(0, 1) == 0)
        CurrentType = PreferredType;
    else
        CurrentType = QLatin1String(kDrawnTypes[root_.rng().randi_range(0, 3)]);
    setTexture(textureOf(CurrentType));
    const qint64 x = root_.rng().randi_range(87, 630);
    const qint64 y = root_.rng().randi_range(161, 1045);
    setPosition(QPointF(double(x), double(y)));
    Shown = 2;
    DespawnTimer->start(double(root_.rng().randi_range(3, 10)));
}

void RitualSigil::_on_despawn_timer_timeout() {
    setOpacity(*this, 0);
    setPosition(kOffScreen);
    Shown = 0;
}

qint64* RitualSigil::resourceOf(const QString& type) const {
    if (type == u"Gold") return &root_.Gold;
    if (type == u"Wood") return &root_.Wood;
    if (type == u"Herb") return &root_.Herbs;
    if (type == u"Ore") return &root_.Ore;
    return nullptr;
}

void RitualSigil::_on_collect_sigil_pressed() {
    // The tap button outlives the sigil's stay: off screen there is nothing to tap, so a
    // second tap in the frame of the first, or one during the wait, pays or costs nothing.
    if (position() == kOffScreen) return;
    // With Power 12 the reward is 600. Waste rounds down: 57 mana loses 5, and less than 10 loses
    // nothing.
    const qint64 reward = root_.Power * 50;
    const qint64 waste = root_.Mana / 10;
    core::LootLog& log = root_.lootLog();
    if (RitualRunning == 1 && CurrentType == PreferredType) {
        // The pointer leads to the live counter, so adding pays at once. When the Arcane Wisp
        // succeeds, the same reward is added again: 600 becomes 1200, while the "Summoned" line
        // still names 600.
        if (qint64* resource = resourceOf(CurrentType)) {
            *resource += reward;
            log.appendText(QStringLiteral("\n[color=pink]Summoned ") + QString::number(reward) +
                           u' ' + CurrentType + QStringLiteral("[/color]"));
            if (root_.ActivePet == u"Arcane Wisp" && root_.petChance(4)) {
                *resource += reward;
                log.appendIf(CurrentType == u"Wood" ? root_.lootLogFiltering().PetActivation : 1,
                             QStringLiteral(
                                 "\n[color=white]Arcane wisp doubles your ritual rewards[/color]"));
            }
        }
    } else if (RitualRunning == 1) {
        root_.Mana -= waste;
        log.appendText(QStringLiteral("\n[color=pink]Wasted ") + QString::number(waste) +
                       QStringLiteral(" Mana[/color]"));
    }
    setPosition(kOffScreen);
    // A stay left running would later set Shown to 0 in the middle of the next wait and restart
    // it.
    DespawnTimer->stop();
    Shown = 0;
}

} // namespace challenges
