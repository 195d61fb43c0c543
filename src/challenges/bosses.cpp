/*
 * Takes the player from the boss list to a boss that can be faced, as a state machine on Spawning:
 * 0 shows the list, 1 the countdown, 2 the ready boss, 3 the fight. A list button reaches
 * chooseBoss, which settles the spawn's numbers and presses SpawnBoss; from then on the frame
 * update runs the countdown and shows the views that belong to the state. What is particular to
 * one boss comes from its roster entry, found through CurrentBoss, which counts from 1 and is 0
 * when none is chosen. The roster, the trophy flags and the handler table share one order and have
 * to change together.
 */
#include "challenges/bosses.h"

#include "challenges/boss_roster.h"
#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/particle_emitter.h"

namespace challenges {

namespace {
// A name needs to be unique only under its parent: BossName exists once in the spawning view and
// once in the ready view.
template <class T> T* element(const char* name, QObject* parent) {
    return new T(QString::fromLatin1(name), parent);
}

const QString kStatusSpawning = QStringLiteral("[font_size=30][center]Boss Status:\nSpawning");
const QString kStatusReady = QStringLiteral("[font_size=30][center]Boss Status:\n[color=red]Ready");

// Entry k - 1 belongs to boss k. The spawn time's cut and TrophyTotal both sum this array, so a
// flag left out counts for neither.
constexpr qint64 Bosses::*kTrophies[] = {
    &Bosses::SnorgTrophy,    &Bosses::SpindlerTrophy,   &Bosses::LeviathanTrophy,
    &Bosses::DuneWormTrophy, &Bosses::MagcrashTrophy,   &Bosses::FacelessTrophy,
    &Bosses::NecrotisTrophy, &Bosses::TyrantKingTrophy, &Bosses::ArmageddumTrophy,
    &Bosses::IceQueenTrophy, &Bosses::ToxiconTrophy,    &Bosses::TheFirstTrophy};

using Handler = void (Bosses::*)();
// Indexed with the roster index in the constructor, so it needs an entry for each boss of the
// roster, in the same order.
constexpr Handler kBossHandlers[] = {
    &Bosses::_on_rat_king_button_pressed,  &Bosses::_on_spindler_button_pressed,
    &Bosses::_on_leviathan_button_pressed, &Bosses::_on_dune_worm_button_pressed,
    &Bosses::_on_magcrash_button_pressed,  &Bosses::_on_faceless_button_pressed,
    &Bosses::_on_necrotis_button_pressed,  &Bosses::_on_tyrant_king_button_pressed,
    &Bosses::_on_armagedum_button_pressed, &Bosses::_on_ice_queen_button_pressed,
    &Bosses::_on_toxicon_button_pressed,   &Bosses::_on_the_first_button_pressed};
constexpr Handler kSigilHandlers[] = {
    &Bosses::_on_boss_button_1_pressed, &Bosses::_on_boss_button_2_pressed,
    &Bosses::_on_boss_button_3_pressed, &Bosses::_on_boss_button_4_pressed,
    &Bosses::_on_boss_button_5_pressed, &Bosses::_on_boss_button_6_pressed,
    &Bosses::_on_boss_button_7_pressed, &Bosses::_on_boss_button_8_pressed,
    &Bosses::_on_boss_button_9_pressed};
} // namespace

// Filled during static initialisation, so bossRoster() has to work without relying on globals of
// other source files being ready.
const QStringList Bosses::BossList = [] {
    QStringList names;
    for (const BossInfo& b : bossRoster())
        names << b.name;
    return names;
}();

// Members are initialised in the order the class declares them. BossSpawner, FightBoss and
// BossFight are parents of later members, so their declarations must stay above those of their
// children.
Bosses::Bosses(core::GameManager& root, QObject* parent)
    : engine::Panel(QStringLiteral("Bosses"), parent),
      Label2(element<engine::RichLabel>("Label2", this)),
      BossListBox(element<engine::Control>("BossList", this)),
      SpawnBoss(element<engine::Button>("SpawnBoss", this)),
      BossSpawner(element<engine::Control>("BossSpawner", this)),
      SpawnerName(element<engine::RichLabel>("BossName", BossSpawner)),
      BossSpawnTime(element<engine::RichLabel>("BossSpawnTime", BossSpawner)),
      BossSprite(element<engine::Sprite>("BossSprite", BossSpawner)),
      CancelSpawn(element<engine::Button>("CancelSpawn", BossSpawner)),
      FightBoss(element<engine::Control>("FightBoss", this)),
      FightBossName(element<engine::RichLabel>("BossName", FightBoss)),
      FaceBoss(element<engine::Button>("FaceBoss", this)),
      BossFight(element<engine::Control>("BossFight", this)),
      Instructions(element<engine::RichLabel>("Instructions", BossFight)),
      GetReady(element<engine::RichLabel>("GetReady", BossFight)),
      TimeSplash(element<engine::Control>("TimeSplash", BossFight)),
      LivesLabel(element<engine::RichLabel>("Lives", BossFight)),
      BossHealthBar(element<engine::ProgressBar>("BossHealthBar", BossFight)),
      Hurt(element<engine::Sprite>("Hurt", BossFight)),
      BossParticles(
          new core::ParticleEmitter(root.loop(), QStringLiteral("BossParticles"), BossFight)),
      BossIconTimer(new engine::Timer(root.loop(), QStringLiteral("BossIconTimer"), this, 3, true)),
      BossStatus(element<engine::RichLabel>("BossStatus", &root.characterStats())),
      BossLabel(element<engine::RichLabel>("BossLabel", &root.characterStats())), root_(root) {
    const QList<BossInfo>& roster = bossRoster();
    for (int i = 0; i < roster.size(); ++i) {
        // The element takes its name from the roster, and bossButton finds it again by that same
        // name.
        auto* b = new engine::Button(roster[i].button, BossListBox);
        b->setText(roster[i].name);
        // Shown once its unlock has held; the markers by TrophyTitleCheck.
        b->hide();
        element<engine::Control>("Title", b)->hide();
        element<engine::Control>("Trophy", b)->hide();
        connect(b, &engine::Button::pressed, this, kBossHandlers[i]);
    }
    connect(SpawnBoss, &engine::Button::pressed, this, &Bosses::_on_spawn_boss_pressed);
    CancelSpawn->setText(QStringLiteral("Cancel"));
    connect(CancelSpawn, &engine::Button::pressed, this, &Bosses::_on_cancel_spawn_pressed);
    FaceBoss->setText(QStringLiteral("Face Boss"));
    connect(FaceBoss, &engine::Button::pressed, this, &Bosses::_on_face_boss_pressed);

    for (int k = 1; k <= 9; ++k) {
        auto* sigil = new engine::Button(QStringLiteral("BossButton%1").arg(k), BossFight);
        // Three by three; the hit's sparks land on a sigil's centre.
        sigil->setPosition({45.0 + (k - 1) % 3 * 215, 250.0 + (k - 1) / 3 * 215});
        // The step of 215 leaves a gap of 15 between sigils 200 wide: sigil 6 is in column 2, row
        // 1, at 475, 465, and ends at 675, 665.
        sigil->setSize({200, 200});
        // Appended in order, so sigil k is found at index k - 1.
        PossibleIcons.append(sigil);
        connect(sigil, &engine::Button::pressed, this, kSigilHandlers[k - 1]);
    }
    drawSigilsDark();
    connect(BossIconTimer, &engine::Timer::timeout, this, &Bosses::_on_boss_icon_timer_timeout);

    // Both main-screen labels start shown: the first frame hides them unless a loaded boss
    // is under way, so a spawn still counting after a load shows its countdown.
    BossStatus->setText(kStatusSpawning);
    // GetReady and TimeSplash are not among the views layout() sets, so they start hidden because
    // of this loop; the other four follow Spawning from the first frame on.
    for (engine::Control* c : std::initializer_list<engine::Control*>{
             BossSpawner, FightBoss, FaceBoss, BossFight, GetReady, TimeSplash})
        c->hide();
    Instructions->setText(QStringLiteral("Memorize!"));
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

engine::Button* Bosses::bossButton(int k) const {
    return BossListBox->find<engine::Button>(bossRoster().at(k - 1).button);
}

// Returns a reference, so a caller can set the flag in place. Nothing checks k: it has to be 1 to
// 12.
qint64& Bosses::trophy(int k) {
    return this->*kTrophies[k - 1];
}

// Gives null for 0 and for a number beyond the roster, which a loaded record may hold, so callers
// test the result before using it.
const BossInfo* Bosses::currentInfo() const {
    if (CurrentBoss < 1 || CurrentBoss > bossRoster().size()) return nullptr;
    return &bossRoster()[CurrentBoss - 1];
}

QString Bosses::bossName() const {
    const BossInfo* info = currentInfo();
    return info ? info->name : QString();
}

// Settles the whole spawn at the moment of choice. A trophy gained later does not shorten a
// countdown already under way, because the arrival time is stored, not worked out again.
void Bosses::chooseBoss(int k) {
    // The list's buttons outlive the hidden list: one boss at a time, and a spawn under
    // way keeps its countdown.
    if (Spawning != 0) return;
    const BossInfo& boss = bossRoster().at(k - 1);
    CurrentBoss = k;
    qint64 trophies = 0;
    for (auto flag : kTrophies)
        trophies += this->*flag;
    // Each trophy takes a twentieth off the base time: with 3 trophies, a boss of 600 seconds
    // loses 90 and arrives after 510. All twelve leave 8 twentieths, so the wait never reaches
    // zero through them.
    const double cut = boss.spawnSeconds / 20 * double(trophies);
    const double now = root_.services().clock.unixTimeFine();
    StartBar = now;
    MaxBar = now + (boss.spawnSeconds - cut);
    BossHealth = BossMaxHealth = boss.health;
    // Equal bounds give a fixed amount and use no random draw.
    Granted = boss.grantedLow == boss.grantedHigh
                  ? boss.grantedLow
                  : root_.rng().randi_range(boss.grantedLow, boss.grantedHigh);
    LootRolls = root_.rng().randi_range(1, kMaxLootRolls);
    GearTier = boss.gearTier;
    NumberOfIcons = boss.sigils;
    SpawnBoss->press();
}

// Writes the chosen boss's name, so CurrentBoss must be set first. The views change here at once,
// without waiting for the next frame's layout().
void Bosses::_on_spawn_boss_pressed() {
    // The frame update hides both main-screen labels while no boss is chosen, so a new spawn has
    // to show them again.
    BossStatus->show();
    SpawnerName->setText(QStringLiteral("[center]") + bossName());
    BossListBox->hide();
    BossSpawner->show();
    BossLabel->show();
    BossStatus->setText(kStatusSpawning);
    Spawning = 1;
    SpawnBoss->hide();
}

void Bosses::_on_cancel_spawn_pressed() {
    // Only a spawn is cancelled: a ready boss or a fight is not dropped from the hidden
    // spawning view.
    if (Spawning == 1) clearSpawn();
}

// MaxBar, the health and the draws keep their old values; the countdown does not run in state 0,
// and the next choice overwrites them.
void Bosses::clearSpawn() {
    StartBar = 0;
    CurrentBar = 0;
    CurrentBoss = 0;
    Spawning = 0;
}

// Example: a record with Spawning 2 and CurrentBoss 13 has no roster entry. Left alone, it would
// keep the list hidden, and the cancel acts only in state 1.
void Bosses::repairLoadedSpawn() {
    if (Spawning == 0 || currentInfo()) return;
    clearSpawn();
    MaxBar = 0;
    NumberOfIcons = 0;
}

void Bosses::countdown() {
    // Moves the arrival itself closer. At 60 frames a second this takes about 0.96 seconds off per
    // second, so 100 remaining seconds pass in about 51.
    if (root_.ChronosActive == 1) MaxBar -= 0.016;
    CurrentBar = root_.services().clock.unixTimeFine();
    // Runs before the arrival test, so the text function must accept a remaining time below zero.
    BossSpawnTime->setText(spawnCountdownText(MaxBar - CurrentBar));
    // Both values are absolute clock times, so a spawn whose time ran out while the game was
    // closed becomes ready on the first countdown after the load.
    if (CurrentBar > MaxBar) {
        MaxBar = kReadyMaxBar;
        CurrentBar = 1;
        BossStatus->setText(kStatusReady);
        BossLabel->hide();
        BossSpawner->hide();
        FightBoss->show();
        FaceBoss->show();
        Label2->hide();
        Spawning = 2;
    }
}

// Visibility is derived from Spawning again on each frame. To switch views for good, change
// Spawning; a show() or hide() on one of these elements lasts only until the next call.
void Bosses::layout() {
    const qint64 state = Spawning;
    Label2->setVisible(state == 0);
    BossListBox->setVisible(state == 0);
    SpawnBoss->setVisible(state == 0);
    BossSpawner->setVisible(state == 1);
    FightBoss->setVisible(state == 2);
    FaceBoss->setVisible(state == 2);
    BossFight->setVisible(state == 3);
    // Repeated here because a boss loaded in state 2 never passes through countdown(), which
    // otherwise sets these.
    if (state == 2) {
        BossStatus->setText(kStatusReady);
        BossLabel->hide();
    }
}

void Bosses::_physics_process() {
    const BossInfo* boss = currentInfo();
    Label2->setText(QStringLiteral("Boss Kills: ") + QString::number(root_.BossKC));
    TrophyTotal = 0;
    for (auto flag : kTrophies)
        TrophyTotal += this->*flag;
    if (boss) FightBossName->setText(QStringLiteral("[center][font_size=45]") + boss->name);
    getReadyCountdown();
    if (boss) {
        BossSprite->setTexture(boss->image);
        BossSprite->setModulate(boss->tint);
    }
    if (CurrentBoss == 0) {
        BossStatus->hide();
        BossLabel->hide();
    }
    // Has to come before layout(), so that a boss arriving in this frame is shown as ready in the
    // same frame.
    if (Spawning == 1) countdown();

    // A boss stays in the list for the rest of the run once its unlock has held.
    const QList<BossInfo>& roster = bossRoster();
    for (int k = 1; k <= roster.size(); ++k) {
        engine::Button* b = bossButton(k);
        // The button's visibility is the record that the unlock has held; hiding one elsewhere
        // would put its boss to the test again.
        if (b->visible()) continue;
        if (bossUnlocked(roster[k - 1], root_)) b->show();
    }

    if (currentInfo()) SpawnerName->setText(QStringLiteral("[center]") + bossName());
    layout();
    defeatCheck();
    LivesLabel->setText(QStringLiteral("Lives: ") + QString::number(Lives) + QStringLiteral("/3"));
    endOfSequence();
    BossHealthBar->setMaxValue(double(BossMaxHealth));
    BossHealthBar->setValue(double(BossHealth));
    if (CurrentBoss == 0) {
        SpawnBoss->setText(QStringLiteral("Select a boss to spawn"));
        SpawnBoss->setDisabled(true);
    } else {
        SpawnBoss->setText(QStringLiteral("Spawn ") + bossName());
        SpawnBoss->setDisabled(false);
    }
    // Tested again because countdown() may have moved Spawning to 2 in this frame; the main-screen
    // label is then already hidden.
    if (Spawning == 1) BossLabel->setText(BossSpawnTime->text());
}

// Leaves the trophy flags alone, as well as the last spawn's times and draws, which the next
// choice overwrites.
void Bosses::resetForAscension() {
    Lives = 3;
    Repeating = 0;
    Spawning = 0;
    CurrentBoss = 0;
    // A fight under way ends here without its kill: its pause of the event timer and its
    // sequence end with it.
    root_.holds().release(core::HoldOwner::BossFight, {core::Held::EventTimer});
    BossIconTimer->stop();
    // Drops only the pointers; the buttons belong to the fight view and stay in PossibleIcons.
    ChosenSigils.clear();
    JustLit = 0;
    drawSigilsDark();
}

} // namespace challenges
