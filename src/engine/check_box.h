#pragma once

#include "engine/button.h"

namespace engine {

// A check box is a toggle button: setChecked by program and click by the player both
// emit toggled(bool) when the tick changes.
class CheckBox : public Button {
    Q_OBJECT
public:
    explicit CheckBox(const QString& name, QObject* parent = nullptr) : Button(name, parent) {
        setToggleMode(true);
    }
};

} // namespace engine
