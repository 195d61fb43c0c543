#pragma once

#include "engine/control.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace account {

// The welcome-back panel "Canvas/WelcomeBack": how long the player was away ("HoursGone"
// and its unit "Label4"). Hidden until the cloud load has granted offline progress; its
// close button hides it again.
class WelcomeBack : public engine::Control {
    Q_OBJECT
public:
    explicit WelcomeBack(QObject* parent);

    engine::Label* HoursGone;
    engine::Label* Label4;
    engine::Button* Button;
};

} // namespace account
