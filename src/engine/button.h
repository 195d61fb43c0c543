#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

// A push or toggle button. press() is a press raised by the program and always runs the
// handlers; click() is the player's press and is ignored while the button is disabled or
// hidden. A button is disabled while its own flag is set or while it is held: the hold is
// kept apart, so that the button's own enable never lifts somebody else's hold.
class Button : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool toggleMode READ toggleMode WRITE setToggleMode NOTIFY toggleModeChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
public:
    using Control::Control;

    QString text() const { return text_; }
    void setText(const QString& t) {
        if (assignIfChanged(text_, t)) emit textChanged();
    }
    QString icon() const { return icon_; }
    void setIcon(const QString& i) {
        if (assignIfChanged(icon_, i)) emit iconChanged();
    }
    bool disabled() const { return disabled_ || held_; }
    void setDisabled(bool d) {
        const bool was = disabled();
        disabled_ = d;
        if (was != disabled()) emit disabledChanged();
    }
    bool held() const { return held_; }
    void setHeld(bool h) {
        const bool was = disabled();
        held_ = h;
        if (was != disabled()) emit disabledChanged();
    }
    bool toggleMode() const { return toggleMode_; }
    void setToggleMode(bool t) {
        if (assignIfChanged(toggleMode_, t)) emit toggleModeChanged();
    }
    bool checked() const { return checked_; }
    void setChecked(bool c) {
        if (!assignIfChanged(checked_, c)) return;
        emit checkedChanged();
        emit toggled(checked_);
    }

    // A press raised by the program: runs the handlers whatever the button's state.
    Q_INVOKABLE void press() {
        if (toggleMode_) setChecked(!checked_);
        emit pressed();
    }
    // The player's press: nothing happens on a disabled or hidden button.
    Q_INVOKABLE void click() {
        if (disabled() || !visible()) return;
        press();
    }

signals:
    void pressed();
    void toggled(bool checked);
    void textChanged();
    void iconChanged();
    void disabledChanged();
    void toggleModeChanged();
    void checkedChanged();

private:
    QString text_;
    QString icon_;
    bool disabled_ = false;
    bool held_ = false;
    bool toggleMode_ = false;
    bool checked_ = false;
};

} // namespace engine
