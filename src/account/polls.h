#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/sprite.h"

#include <QJsonValue>
#include <functional>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace account {

class RequestChannel;
class SaveManager;
class ServerConnection;

// The two polls of the world record while the main scene runs.
//
// The version poll (channel "UpdateCheck" with its "Timer") notices a release newer than the
// one seen at login: it stops the automatic grinder, saves, pauses the town timer and opens
// "Canvas/UpdateWindow", which points to the store page. The log-out poll ("EmergencyCheck"
// with its "Timer") obeys the server's log-out order, for everyone ("Emergency") or for one
// player by lower-case name, by switching to the log-out screen without saving.
class Polls : public engine::Node {
    Q_OBJECT
public:
    static constexpr double kVersionPeriod = 300;
    static constexpr double kFirstLogoutPeriod = 10;
    static constexpr double kLogoutPeriod = 60;
    // How long the update window's close button stays disabled.
    static constexpr double kNoButtonSeconds = 5;

    // `forcedLogOut` switches to the log-out screen; `storePage` is the address the update
    // window opens.
    Polls(core::GameManager& root, SaveManager& saves, ServerConnection& server,
          std::function<void()> forcedLogOut, QString storePage);

    // Each poll's own send of "getWorld".
    void UpdateCheck();
    void EmergencyCheck();
    void _on_update_timer_timeout();
    void _on_emergency_timer_timeout();
    void _on_no_button_timer_timeout();
    void _on_update_button_2_pressed();
    void _on_update_button_pressed();

    RequestChannel& updateChannel() const { return *updateCheck_; }
    RequestChannel& emergencyChannel() const { return *emergencyCheck_; }
    engine::Timer& updateTimer() const { return *updateTimer_; }
    engine::Timer& emergencyTimer() const { return *emergencyTimer_; }
    engine::Timer& NoButtonTimer() const { return *noButtonTimer_; }

    engine::Control* UpdateWindow;
    engine::Button* UpdateButton;
    engine::Button* UpdateButton2;
    engine::Sprite* Buffrat;

private:
    void updateCheckCompleted(bool success, const QJsonValue& data);
    void emergencyCheckCompleted(bool success, const QJsonValue& data);

    core::GameManager& root_;
    SaveManager& saves_;
    std::function<void()> forcedLogOut_;
    QString storePage_;
    RequestChannel* updateCheck_;
    RequestChannel* emergencyCheck_;
    engine::Timer* updateTimer_;
    engine::Timer* emergencyTimer_;
    engine::Timer* noButtonTimer_;
    bool loggedOut_ = false;
};

} // namespace account
