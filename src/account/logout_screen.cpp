/*
 * Shows a fixed signed-out notice with one button, whose press is passed on as loginRequested;
 * changing the screen is left to whoever listens. The message and the button are created with this
 * node as their parent.
 */
#include "account/logout_screen.h"

namespace account {

LogoutScreen::LogoutScreen(QObject* parent) : engine::Node(QStringLiteral("LogoutScreen"), parent) {
    Message = new engine::RichLabel(QStringLiteral("Message"), this);
    Message->setText(QStringLiteral(
        "[center][font_size=48][color=orange]Logged Out[/color]\n\n[font_size=32]The game server "
        "has signed this game out, for maintenance or an urgent update.\nProgress up to your "
        "last save is kept on the server.\n\nPlease sign in again later."));
    LoginButton = new engine::Button(QStringLiteral("LoginButton"), this);
    LoginButton->setText(QStringLiteral("Back to Login"));
    connect(LoginButton, &engine::Button::pressed, this, &LogoutScreen::loginRequested);
}

} // namespace account
