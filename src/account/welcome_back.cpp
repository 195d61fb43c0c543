/*
 * Builds the panel hidden, with its labels as children, and wires the Continue button straight to
 * hide(); showing it and filling the labels is left to other code.
 */
#include "account/welcome_back.h"

#include "engine/button.h"
#include "engine/label.h"

namespace account {

WelcomeBack::WelcomeBack(QObject* parent)
    : engine::Control(QStringLiteral("WelcomeBack"), parent),
      HoursGone(new engine::Label(QStringLiteral("HoursGone"), this)),
      Label4(new engine::Label(QStringLiteral("Label4"), this)),
      Button(new engine::Button(QStringLiteral("Button"), this)) {
    Button->setText(QStringLiteral("Continue"));
    hide();
    connect(Button, &engine::Button::pressed, this, &WelcomeBack::hide);
}

} // namespace account
