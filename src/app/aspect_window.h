#pragma once

#include "engine/change.h"

#include <QObject>
#include <QQmlEngine>

namespace app {

// How the 720 x 1280 design canvas fills the window. The view reads the mode and lays the
// canvas out; the settings panel switches it at run time.
class AspectWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
public:
    enum Mode { Stretch = 0, KeepProportions = 1, KeepWidth = 2 };
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;

    // Not default-constructible, so that the engine takes the host's through create().
    explicit AspectWindow(QObject* parent) : QObject(parent) {}
    // The views' `AspectWindow`: the one of the host that owns `qml` (AppHost::of).
    static AspectWindow* create(QQmlEngine* qml, QJSEngine*);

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
