#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <QList>
#include <QStringList>
#include <array>

namespace core {
class GameManager;
}

namespace events {

// The random event panel: a story event with three options opens on the event timer. While
// an event is on screen the panel stands at (0, 0), the town timer is paused and the grind
// buttons are disabled.
class RandomEvent : public engine::Panel {
    Q_OBJECT
public:
    static constexpr qint64 kShortestWait = 300;
    static constexpr qint64 kLongestWait = 1800;
    static constexpr double kAutoPickSeconds = 30;
    static inline const QPointF kShown{0, 0};
    static inline const QPointF kParked{10000, 10000};

    RandomEvent(core::GameManager& root, QObject* parent);

    QString Option1Resource;
    QString Option2Resource;
    QString Option3Resource;
    double Option1Amount = 0;
    double Option2Amount = 0;
    double Option3Amount = 0;
    qint64 PenguinBoost = 1;
    qint64 EventRunning = 0;
    qint64 RandomButton = 0;

    engine::RichLabel* Title;
    engine::RichLabel* Body;
    engine::Button* Option1;
    engine::Button* Option2;
    engine::Button* Option3;
    engine::Button* SkipButton;
    engine::Button* PauseButton;
    engine::RichLabel* AutoPickText;
    engine::ProgressBar* AutoPickBar;
    engine::Timer* RandomEventTimer;
    engine::Timer* RandomEventDespawn;

    // An event is on screen from its set-up, while the panel slides in, until it closes; the
    // panel then stands at (0, 0).
    bool eventShown() const { return open_ || position() == kShown; }

    // What one event's set-up puts on the panel.
    struct EventSetUp {
        QString title;
        QString story;
        std::array<QString, 3> labels;
        std::array<QString, 3> kinds;
        std::array<double, 3> amounts{};
    };

    // Opens an event, or, while another is on screen, queues it to open once the events
    // before it have closed. The quest events set their stages and mount flags before this,
    // so those stand whether the event shows at once or waits.
    void SetUpEvent(const EventSetUp& event);
    // Events asked for while another was on screen, first in first out.
    qsizetype waitingEvents() const { return waiting_.size(); }

    // Closes the panel and re-arms the event timer with a fresh wait.
    void ResetRandomEvent();

    // The event timer's expiry: pre-rolls the auto-pick, the Penguin boost and the event.
    void _on_random_event_timer_timeout();
    // The auto-pick timer's expiry: presses the pre-rolled option.
    void _on_random_event_despawn_timeout();
    // Skip: reveals the whole story at once.
    void _on_button_pressed();
    // Pause: stops the auto-pick so the player chooses.
    void _on_button_2_pressed();

    // The event index a timed opening draws, and the set-up it dispatches to.
    qint64 pickEvent();
    void dispatchEvent(qint64 index);

    // The option handlers, for the player's press and the auto-pick alike.
    void _on_option_1_pressed() { takeOption(1); }
    void _on_option_2_pressed() { takeOption(2); }
    void _on_option_3_pressed() { takeOption(3); }
    // One try at the Rockhopper Penguin.
    void RollPet();

    // Steed quest events (steed_quests.cpp, event_quests.cpp).
    void BeastialQuestStart();
    void BeastialQuestFinish();
    void RadiantQuestStart();
    void RadiantQuestFinish();
    void CelestialQuestStart();
    void CelestialQuestFinish();
    void VoidQuestStart();
    void VoidQuestFinish();

    // The ordinary events (ordinary_events.cpp).
    void AChillRace();
    void SnorgForge();
    void CrownDispute();
    void GhostShip();
    void DragonTower();
    void DiscardedPack();
    void WheelOfLuck();
    void AGameOfCards();
    void TrinketSalesman();
    void FountainOfPower();
    void TaleOfTwins();
    void OakenSprite();
    void MixingMixup();
    void UnsteadyQuarry();
    void TheGatheringGatherer();
    void ToolsForSale();
    void DamselInDistress();
    void MucinCharge();
    void WoodenDancer();
    void Watcher();
    void Rumbles();
    void GodOfFire();
    void InfiniteNothing();
    void UnendingStaircase();
    void PalaceOfMalice();
    void TheEndOfItAll();
    void TheQueensGambit();
    void BubonicWave();
    void RiseOfTheAncients();

    // One ordinary event's texts and kinds (ordinary_events.cpp).
    struct OrdinaryEvent;

private:
    void startEventTimer();
    void frameUpdate();
    // Ends a timed event's auto-pick: its bar, text and pause button go, its timer stops.
    void endAutoPick();
    // The steps every event's set-up shares: sound, town timer paused, grind buttons
    // disabled, title, the slide in, story, option labels, kinds and amounts.
    void showEvent(const EventSetUp& event);
    // A quest event: one label on all three options, each carrying its kind with the amount 1.
    static EventSetUp questEvent(const QString& title, const QString& story, const QString& label,
                                 const QString& kind);
    void openOrdinary(const OrdinaryEvent& event);
    double amountFor(const QString& kind);
    void takeOption(int k);
    void applyQuestKind(int k, const QString& kind, double amount);
    void applyRewardKind(int k, const QString& kind, double amount);

    core::GameManager& root_;
    // The store's six dungeon key buttons, Tower first; the pick reads their visibility.
    QList<engine::Control*> keyButtons_;
    QList<EventSetUp> waiting_;
    // The title of the event on screen, to tell a second ask for the same event.
    QString shownTitle_;
    bool open_ = false;
};

} // namespace events
