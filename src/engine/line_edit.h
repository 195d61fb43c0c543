/*
 * Holds the state of a text field, each setter emitting only on a real change. Typing and entering
 * are separate: setText() reports through textChanged, while submit() sends the current text
 * through textEntered and leaves it in the field.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

class LineEdit : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool secret READ secret WRITE setSecret NOTIFY secretChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
public:
    using Control::Control;
    QString text() const { return text_; }
    void setText(const QString& t) {
        if (assignIfChanged(text_, t)) emit textChanged();
    }
    QString placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& t) {
        if (assignIfChanged(placeholder_, t)) emit placeholderChanged();
    }
    bool secret() const { return secret_; }
    // Only the flag is kept here: text() and submit() hand out the real text either way.
    void setSecret(bool s) {
        if (assignIfChanged(secret_, s)) emit secretChanged();
    }
    bool editable() const { return editable_; }
    // Not checked by setText() or submit(), so the program can still write to a field that is not
    // editable.
    void setEditable(bool e) {
        if (assignIfChanged(editable_, e)) emit editableChanged();
    }
    // Enter pressed in the field.
    Q_INVOKABLE void submit() { emit textEntered(text_); }

signals:
    void textChanged();
    void placeholderChanged();
    void secretChanged();
    void editableChanged();
    void textEntered(const QString& text);

private:
    QString text_;
    QString placeholder_;
    bool secret_ = false;
    bool editable_ = true;
};

} // namespace engine
