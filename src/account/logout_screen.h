#pragma once

#include "engine/button.h"
#include "engine/node.h"
#include "engine/rich_label.h"

namespace account {

// The screen the log-out poll switches to when the server orders the game out: a notice and
// a way back to the login screen.
class LogoutScreen : public engine::Node {
    Q_OBJECT
public:
    explicit LogoutScreen(QObject* parent = nullptr);

    engine::RichLabel* Message;
    engine::Button* LoginButton;

signals:
    void loginRequested();
};

} // namespace account
