/*
 * Holds a value and its range as bindable properties, 0 within 0 to 100 at first. A setter signals
 * only when assignIfChanged reports a change, and both limits share one signal.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

namespace engine {

class ProgressBar : public Control {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY rangeChanged)
public:
    using Control::Control;
    double value() const { return value_; }
    void setValue(double v) {
        // The value is stored as given, without clamping to the range, so value and limits can be
        // set in any order.
        if (assignIfChanged(value_, v)) emit valueChanged();
    }
    double minValue() const { return min_; }
    void setMinValue(double v) {
        if (assignIfChanged(min_, v)) emit rangeChanged();
    }
    double maxValue() const { return max_; }
    void setMaxValue(double v) {
        if (assignIfChanged(max_, v)) emit rangeChanged();
    }
signals:
    void valueChanged();
    void rangeChanged();

private:
    double value_ = 0;
    double min_ = 0;
    double max_ = 100;
};

} // namespace engine
