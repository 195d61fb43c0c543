/*
 * Holds a number with its limits and step, and signals only when something really changes.
 * setValue() clamps against the limits as they stand at that moment, so the range has to be set
 * before the value. The limits and the step share one signal.
 */
#pragma once

#include "engine/change.h"
#include "engine/control.h"

#include <algorithm>

namespace engine {

class SpinBox : public Control {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY rangeChanged)
    Q_PROPERTY(double step READ step WRITE setStep NOTIFY rangeChanged)
public:
    using Control::Control;
    double value() const { return value_; }
    // The value stays inside the range, like the toolkit's spin box.
    void setValue(double v) {
        // With the default range, setValue(150) stores 100, and a second setValue(150) emits
        // nothing because the clamped result is unchanged. std::clamp requires min_ <= max_.
        if (assignIfChanged(value_, std::clamp(v, min_, max_))) emit valueChanged(value_);
    }
    double minValue() const { return min_; }
    void setMinValue(double v) {
        if (assignIfChanged(min_, v)) emit rangeChanged();
    }
    double maxValue() const { return max_; }
    void setMaxValue(double v) {
        if (assignIfChanged(max_, v)) emit rangeChanged();
    }
    double step() const { return step_; }
    void setStep(double v) {
        if (assignIfChanged(step_, v)) emit rangeChanged();
    }
signals:
    void valueChanged(double value);
    void rangeChanged();

private:
    double value_ = 0;
    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
};

} // namespace engine
