#pragma once

#include "engine/control.h"

#include <QJsonObject>
#include <QString>

namespace core {
class GameManager;
}

namespace economy {

// A part of a holiday decoration that the settings can hide: "BG" for a background, "Parts"
// for a particle effect. Once hidden it stays hidden until the main scene is made again.
class EventHider : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(QString Type READ type CONSTANT)
public:
    EventHider(core::GameManager& root, const QString& name, const QString& type,
               engine::Node* parent);

    QString type() const { return Type; }
    const QString Type;

private:
    void frameUpdate();
    core::GameManager& root_;
};

// The seasons element "Canvas/Seasonal": turns the server's month into the selected wheel,
// shows that holiday's decorations, names the menu's wheel entry after it, and grants the
// launch-month title.
class Seasonal : public engine::Node {
    Q_OBJECT
public:
    Seasonal(core::GameManager& root, engine::Node* canvas);

    // The selected wheel: "None" (the regular wheel), "Easter", "Pride", "Birthday",
    // "Halloween", "Christmas" or "Chinese NY". Not saved: every start selects the month's.
    QString Event = QStringLiteral("None");
    // 1 while the launch-month title is still to be granted during this run.
    qint64 HoldFounder = 0;
    // The world record the start reads when the scene has no account of its own (the
    // account's, fetched at login, is read otherwise).
    QJsonObject WorldRecord;

    // The world record's "month" and "year", as exact texts.
    QString month() const;
    QString year() const;

    // Start of the main scene: the launch-month test, then SetEvent.
    void _ready();
    // Applies the month table: Event, the decoration group and the menu entry's text.
    void SetEvent();

    // The decoration groups, hidden until their month shows them.
    engine::Control* Easter;
    engine::Control* Pride;
    engine::Control* Birthday;
    engine::Control* Halloween;
    engine::Control* Christmas;
    engine::Control* Chinese;

private:
    QJsonObject world() const;
    void frameUpdate();

    core::GameManager& root_;
};

} // namespace economy
