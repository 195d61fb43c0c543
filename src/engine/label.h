/*
 * Holds a text and emits textChanged only when it differs, so a caller may set the same text every
 * frame.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

class Label : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    using Control::Control;
    QString text() const { return text_; }
    void setText(const QString& t) {
        if (assignIfChanged(text_, t)) emit textChanged();
    }
signals:
    void textChanged();

private:
    QString text_;
};

} // namespace engine
