#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"
#include "engine/timer.h"

#include <QList>
#include <QStringList>

namespace core {
class GameManager;
class ParticleEmitter;
} // namespace core

namespace challenges {

struct BossInfo;

// The boss panel: twelve bosses that spawn on a clock countdown and are then fought. The
// spawn and fight fields are carried by the save record.
class Bosses : public engine::Panel {
    Q_OBJECT
public:
    Bosses(core::GameManager& root, QObject* parent);

    qint64 Spawning = 0; // 0 none, 1 spawning, 2 ready, 3 fighting
    qint64 CurrentBoss = 0;
    qint64 BossHealth = 0;
    qint64 BossMaxHealth = 0;
    qint64 Granted = 0;
    qint64 LootRolls = 0; // a spawn draws 1 to kMaxLootRolls; 0 before any spawn
    qint64 GearTier = 0;
    qint64 NumberOfIcons = 0;
    // Unix times in seconds: when the spawn began, the boss arrives, the last countdown.
    double StartBar = 0;
    double MaxBar = 0;
    double CurrentBar = 0;
    // The most resource rolls a kill gives.
    static constexpr qint64 kMaxLootRolls = 3;
    // What MaxBar holds once the boss is ready: far beyond any clock.
    static constexpr double kReadyMaxBar = 543543543435453435.0;

    qint64 SnorgTrophy = 0;
    qint64 SpindlerTrophy = 0;
    qint64 LeviathanTrophy = 0;
    qint64 DuneWormTrophy = 0;
    qint64 MagcrashTrophy = 0;
    qint64 FacelessTrophy = 0;
    qint64 NecrotisTrophy = 0;
    qint64 TyrantKingTrophy = 0;
    qint64 ArmageddumTrophy = 0;
    qint64 IceQueenTrophy = 0;
    qint64 ToxiconTrophy = 0;
    qint64 TheFirstTrophy = 0;
    // The trophies owned, recounted every frame.
    qint64 TrophyTotal = 0;

    // The fight: lives left, whether the player may tap the sequence back, whether a sigil
    // is lit, and whether the sequence under way follows a defeat.
    qint64 Lives = 3;
    qint64 Repeating = 0;
    qint64 JustLit = 0;
    qint64 Dead = 0;
    // The sigils still to be tapped, the next one first; the nine sigils in grid order.
    QList<engine::Button*> ChosenSigils;
    QList<engine::Button*> PossibleIcons;

    // The twelve boss names in roster order.
    static const QStringList BossList;

    // Elements of the panel.
    engine::RichLabel* Label2; // the kill counter
    engine::Control* BossListBox;
    engine::Button* SpawnBoss;
    engine::Control* BossSpawner;
    engine::RichLabel* SpawnerName;
    engine::RichLabel* BossSpawnTime;
    engine::Sprite* BossSprite;
    engine::Button* CancelSpawn;
    engine::Control* FightBoss;
    engine::RichLabel* FightBossName;
    engine::Button* FaceBoss;
    // The fight view.
    engine::Control* BossFight;
    engine::RichLabel* Instructions;
    engine::RichLabel* GetReady;
    engine::Control* TimeSplash;
    engine::RichLabel* LivesLabel;
    engine::ProgressBar* BossHealthBar;
    engine::Sprite* Hurt;
    core::ParticleEmitter* BossParticles;
    engine::Timer* BossIconTimer;
    // On the main screen's stats area.
    engine::RichLabel* BossStatus;
    engine::RichLabel* BossLabel;

    // The boss list's button of boss number k (1 to 12).
    engine::Button* bossButton(int k) const;

    // Choosing a boss from the list starts its spawn at once.
    void _on_rat_king_button_pressed() { chooseBoss(1); }
    void _on_spindler_button_pressed() { chooseBoss(2); }
    void _on_leviathan_button_pressed() { chooseBoss(3); }
    void _on_dune_worm_button_pressed() { chooseBoss(4); }
    void _on_magcrash_button_pressed() { chooseBoss(5); }
    void _on_faceless_button_pressed() { chooseBoss(6); }
    void _on_necrotis_button_pressed() { chooseBoss(7); }
    void _on_tyrant_king_button_pressed() { chooseBoss(8); }
    void _on_armagedum_button_pressed() { chooseBoss(9); }
    void _on_ice_queen_button_pressed() { chooseBoss(10); }
    void _on_toxicon_button_pressed() { chooseBoss(11); }
    void _on_the_first_button_pressed() { chooseBoss(12); }
    void _on_spawn_boss_pressed();
    // A new run after an ascension: three lives, no boss spawning, chosen, repeating or
    // being fought.
    void resetForAscension();
    // After a load: a spawn, ready boss or fight of a boss outside the roster goes back to
    // no spawn, as a cancel leaves it, so the list of bosses shows again.
    void repairLoadedSpawn();
    void _on_cancel_spawn_pressed();

    // The fight (boss_fight.cpp).
    void _on_face_boss_pressed();
    void _on_boss_icon_timer_timeout();
    void _on_boss_button_1_pressed() { tapSigil(1); }
    void _on_boss_button_2_pressed() { tapSigil(2); }
    void _on_boss_button_3_pressed() { tapSigil(3); }
    void _on_boss_button_4_pressed() { tapSigil(4); }
    void _on_boss_button_5_pressed() { tapSigil(5); }
    void _on_boss_button_6_pressed() { tapSigil(6); }
    void _on_boss_button_7_pressed() { tapSigil(7); }
    void _on_boss_button_8_pressed() { tapSigil(8); }
    void _on_boss_button_9_pressed() { tapSigil(9); }

    // The kill's rewards (boss_rewards.cpp).
    void RollTrophy(qint64 Boss);
    void RollBossTitle(qint64 Boss);
    // Marks on the boss list the titles and trophies owned; the menu calls it before the
    // panel opens.
    Q_INVOKABLE void TrophyTitleCheck();

    // The frame update, 60 times a second.
    void _physics_process();

    // The trophy flag of boss number k (1 to 12).
    qint64& trophy(int k);

private:
    void chooseBoss(int k);
    // What a cancel clears: no boss chosen, nothing spawning.
    void clearSpawn();
    void countdown();
    void layout();
    QString bossName() const;
    const BossInfo* currentInfo() const;

    void tapSigil(int k);
    void drawSigilsDark();
    void getReadyCountdown();
    void defeatCheck();
    void endOfSequence();

    void kill();

    core::GameManager& root_;
};

} // namespace challenges
