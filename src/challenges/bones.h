#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/spin_box.h"
#include "engine/sprite.h"
#include "engine/timer.h"

#include <QList>
#include <QtGlobal>

namespace core {
class GameManager;
class ParticleEmitter;
} // namespace core

namespace challenges {

class BonesGame;

// One of the nine dice. A throw changes its face a number of times, 0.15 s apart, and it
// lands on the last: gold locks it for the rest of the game, red counts against the throw.
class BonesSigil : public engine::Sprite {
    Q_OBJECT
    Q_PROPERTY(bool locked READ locked NOTIFY lockChanged)
public:
    static inline const QString kGold = QStringLiteral("assets/goldicon.png");
    static inline const QString kBlank = QStringLiteral("assets/bossicon7.png");
    static inline const QString kRed = QStringLiteral("assets/bossicon1.png");

    BonesSigil(const QString& name, core::GameManager& root, BonesGame& game, QObject* parent);

    qint64 Locked = 0;
    qint64 NumberOfRolls = 0;
    engine::Timer* RollTimer;

    void RollSigil();
    void unlock();
    bool locked() const { return Locked == 1; }

signals:
    void lockChanged();

private:
    void _on_timer_timeout();

    core::GameManager& root_;
    BonesGame& game_;
};

// The dice game "Canvas/Bones/BonesGame", inside the Bones panel: a buy-in makes the pot,
// nine dice are thrown, gold dice lock and each is worth a fifth of the pot. A throw of
// nothing but red loses it all; nine gold dice win the pot back with the winnings and may
// start a windfall, which the loot roll reads to multiply the gold of sold gear.
class BonesGame : public engine::Panel {
    Q_OBJECT
public:
    // Makes the Bones panel below the canvas and the game inside it.
    BonesGame(core::GameManager& root, engine::Node* canvas);

    qint64 Pot = 0;
    qint64 DiceRolling = 0;
    qint64 DiceFinished = 0;
    qint64 DiceRed = 0;
    qint64 GoldDice = 0;
    qint64 CanRoll = 0;
    qint64 WindfallChance = 1;
    qint64 WindfallChanceTemp = 0;
    // 1 normally, 4 while a windfall lasts.
    qint64 WindfallMultiplier = 1;
    qint64 WindfallReminderLength = 0;

    // The buy-in view.
    engine::Control* BuyIn;
    engine::SpinBox* SpinBox;
    engine::Button* Button; // the buy-in
    engine::RichLabel* WindfallChanceLabel;
    engine::RichLabel* GoldCallout;
    // The game view.
    engine::Control* Game;
    engine::RichLabel* PotLabel;
    engine::RichLabel* WinningsLabel;
    QList<BonesSigil*> dice;
    engine::Button* RollAgainButton;
    engine::Button* CashOutButton;
    engine::Button* EndGameButton;
    QList<core::ParticleEmitter*> particles;
    engine::Timer* WindfallReminder;

    void _on_button_pressed();
    void _on_roll_again_button_pressed();
    void _on_cash_out_button_pressed();
    void _on_end_game_button_pressed() {
        if (Game->visible()) ResetGame();
    }
    void _on_spin_box_value_changed(double value);
    // The amount buttons: the largest stake, and stakes added in steps of ten.
    void _on_button_2_pressed();
    void _on_button_4_pressed();
    void _on_button_5_pressed();
    void _on_button_9_pressed();
    void _on_button_3_pressed();
    void _on_button_6_pressed();
    void _on_button_8_pressed();
    void _on_button_7_pressed();

    void ResetGame();
    void rollWindfall();
    void RollGambler();
    void RollLucky();
    void rollpet();
    void _on_windfall_reminder_timeout();

    // The winnings so far: a fifth of the pot for each gold die.
    qint64 winnings() const;

private:
    // A game is on screen and has not ended in a bust or a jackpot.
    bool gameGoesOn() const;
    void addToAmount(double amount);
    void throwDice();
    void frameUpdate();
    void showEndOnly();
    void bust();
    void jackpot();
    void rollTitle(const QString& title);

    core::GameManager& root_;
};

} // namespace challenges
