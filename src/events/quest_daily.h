#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/rich_label.h"
#include "engine/services.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace events {

// A choice of a daily quest's room: what it costs on a pass or a fail and the stat it tests.
class QuestOptionButton : public engine::Button {
    Q_OBJECT
public:
    QuestOptionButton(const QString& name, QObject* parent, qint64 position);
    qint64 FailEnergy = 0;
    qint64 SuccessEnergy = 0;
    QString Stat;
    qint64 ButtonPosition = 0;
};

// The daily quest panel "quests": the day of the month picks the day's quest, whose title,
// story and rewards type themselves; the begin button leads through its rooms. It stands
// alone: nothing else in the game opens it or reads it.
class DailyQuests : public engine::Panel {
    Q_OBJECT
public:
    struct QuestEntry {
        QString Name;
        QString Description;
        QList<qint64> NumberOfRooms;
        QStringList Rewards;
    };
    // Snorg's Scheme falls on the 8th of the month.
    static constexpr qint64 kSnorgsDay = 7;

    DailyQuests(engine::Services services, QObject* parent = nullptr);

    // Indexed by the day of the month less 1; the days before Snorg's have no quest yet.
    QList<std::optional<QuestEntry>> QuestList;
    QDate CheckDay;
    qint64 DailyQuest = 0;
    qint64 CurrentRoom = 0;
    qint64 Energy = 100;

    engine::RichLabel* Title;
    engine::RichLabel* Body;
    engine::Label* EnergyLabel;
    engine::Button* BeginButton;
    engine::Control* Buttons;
    QList<QuestOptionButton*> options;

    // Today's quest, if one is written for this day.
    const QuestEntry* today() const;

    void _on_begin_button_pressed();
    // The next room of Snorg's Scheme. The choice's stat, difficulty and outcomes are carried
    // for the rooms to come; the rooms written so far do not read them.
    void SnorgsScheme(const QString& Stat = {}, qint64 DC = 0, const QString& Outcome = {},
                      qint64 Success = 0, qint64 Fail = 0, const QString& Option = {},
                      const QString& TextInput = {});

private:
    void update();
};

} // namespace events
