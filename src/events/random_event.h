#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/progress_bar.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <QStringList>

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

    // An event is on screen exactly while the panel stands at (0, 0).
    bool eventShown() const { return position() == kShown; }

    // The steps every event's set-up shares: sound, town timer paused, grind buttons
    // disabled, title, the slide in, story and option labels. A quest event sets its stage
    // before calling this.
    void SetUpEvent(const QString& title, const QString& story, const QStringList& options);

    // Closes the panel and re-arms the event timer with a fresh wait.
    void ResetRandomEvent();

    // Steed quest events opened by the loot's rolls (steed_quests.cpp).
    void BeastialQuestStart();
    void BeastialQuestFinish();
    void RadiantQuestStart();
    void RadiantQuestFinish();

private:
    void startEventTimer();
    // All three options of a quest event carry its kind with the amount 1.
    void setQuestOptions(const QString& kind);

    core::GameManager& root_;
};

} // namespace events
