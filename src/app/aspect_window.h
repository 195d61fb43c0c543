#pragma once

#include "engine/change.h"

#include <QObject>

namespace app {

// How the 720 x 1280 design canvas fills the window. The view reads the mode and lays the
// canvas out; the settings panel switches it at run time.
class AspectWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
public:
    enum Mode { Stretch = 0, KeepProportions = 1, KeepWidth = 2 };
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    using QObject::QObject;
    int mode() const { return mode_; }
    void setMode(int m) {
        if (m < Stretch || m > KeepWidth) return;
        if (engine::assignIfChanged(mode_, m)) emit modeChanged();
    }
signals:
    void modeChanged();

private:
    int mode_ = Stretch;
};

} // namespace app
