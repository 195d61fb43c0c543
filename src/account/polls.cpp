/*
 * Asks the server for the world record on two timers and acts on the answers. Each timer sends
 * through its own request channel, and the channel's completed signal leads to the handler for
 * that poll. A changed version opens the update window and holds the town timer until the window
 * is closed; a matching log-out order calls the callback given at construction, once. Failed
 * requests are ignored.
 */
#include "account/polls.h"

#include "account/request_channel.h"
#include "account/save_manager.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <QJsonObject>

namespace account {

namespace {
const QString kEasterEggName = QStringLiteral("Gravelmoss");
}

Polls::Polls(core::GameManager& root, SaveManager& saves, ServerConnection& server,
             std::function<void()> forcedLogOut, QString storePage)
    : engine::Node(QStringLiteral("Polls"), &root), root_(root), saves_(saves),
      forcedLogOut_(std::move(forcedLogOut)), storePage_(std::move(storePage)) {
    // Both channels ask for the same record, but each has its own completed signal, so one poll's
    // answer doesn't reach the other's handler.
    updateCheck_ = new RequestChannel(server, QStringLiteral("UpdateCheck"),
                                      QStringLiteral("getWorld"), &root);
    emergencyCheck_ = new RequestChannel(server, QStringLiteral("EmergencyCheck"),
                                         QStringLiteral("getWorld"), &root);
    // The timer hangs under its channel, so the channel has to be made first.
    updateTimer_ = new engine::Timer(root.loop(), QStringLiteral("Timer"), updateCheck_,
                                     kVersionPeriod, false, true);
    emergencyTimer_ = new engine::Timer(root.loop(), QStringLiteral("Timer"), emergencyCheck_,
                                        kFirstLogoutPeriod, false, true);
    connect(updateTimer_, &engine::Timer::timeout, this, &Polls::_on_update_timer_timeout);
    connect(emergencyTimer_, &engine::Timer::timeout, this, &Polls::_on_emergency_timer_timeout);
    connect(updateCheck_, &RequestChannel::completed, this,
            [this](bool success, const QString&, const QJsonValue& data) {
                updateCheckCompleted(success, data);
            });
    connect(emergencyCheck_, &RequestChannel::completed, this,
            [this](bool success, const QString&, const QJsonValue& data) {
                emergencyCheckCompleted(success, data);
            });

    UpdateWindow = new engine::Control(QStringLiteral("UpdateWindow"), root.canvas());
    UpdateWindow->hide();
    auto* text = new engine::RichLabel(QStringLiteral("Label"), UpdateWindow);
    // The save it starts is still on its way when the window opens: the banner tells how it
    // went.
    text->setText(QStringLiteral("[center][font_size=40][color=yellow]A new version is "
                                 "out![/color]\n[font_size=30]Your game is being saved. Get the "
                                 "update from the store page to keep your progress safe."));
    UpdateButton = new engine::Button(QStringLiteral("UpdateButton"), UpdateWindow);
    UpdateButton->setText(QStringLiteral("Update"));
    UpdateButton2 = new engine::Button(QStringLiteral("UpdateButton2"), UpdateWindow);
    UpdateButton2->setText(QStringLiteral("Later"));
    noButtonTimer_ = new engine::Timer(root.loop(), QStringLiteral("NoButtonTimer"), UpdateWindow,
                                       kNoButtonSeconds, true);
    connect(noButtonTimer_, &engine::Timer::timeout, this, &Polls::_on_no_button_timer_timeout);
    connect(UpdateButton, &engine::Button::pressed, this, &Polls::_on_update_button_pressed);
    connect(UpdateButton2, &engine::Button::pressed, this, &Polls::_on_update_button_2_pressed);

    Buffrat = new engine::Sprite(QStringLiteral("Buffrat"), root.canvas());
    Buffrat->setTexture(QStringLiteral("assets/pets/buffrat.png"));
    Buffrat->hide();
}

void Polls::UpdateCheck() {
    updateCheck_->send();
}

void Polls::EmergencyCheck() {
    emergencyCheck_->send();
}

void Polls::_on_update_timer_timeout() {
    UpdateCheck();
    // One timeout in five brings the sprite out for this exact name, and nothing here hides it
    // again.
    if (saves_.Username == kEasterEggName && root_.rng().randi_range(0, 4) == 0) Buffrat->show();
}

void Polls::updateCheckCompleted(bool success, const QJsonValue& data) {
    if (!success) return;
    // The version seen at login is compared for any difference, not for a higher number. It isn't
    // updated here, so after the window is closed the next differing answer opens it again.
    const QJsonValue seen = saves_.ServerTime.toObject().value(QStringLiteral("preferredVersion"));
    if (data.toObject().value(QStringLiteral("preferredVersion")) == seen) return;
    // Switched off as its button does, so its caption and the grind buttons say so too.
    root_.autoGrinder().switchOff();
    // Presses the real button, so this save takes the same path as the player's own.
    if (auto* save = root_.canvas()->require<engine::Button>(
            QStringLiteral("Navigation/VboxRight/SaveButton")))
        save->press();
    // Held while the window is open; its close gives the town back.
    root_.holds().take(core::HoldOwner::UpdateWindow, {core::Held::TownTimer});
    UpdateWindow->show();
    // Closing is blocked until noButtonTimer_ runs out, 5 seconds later.
    UpdateButton2->setDisabled(true);
    noButtonTimer_->start();
}

void Polls::_on_no_button_timer_timeout() {
    UpdateButton2->setDisabled(false);
}

void Polls::_on_update_button_2_pressed() {
    UpdateWindow->hide();
    // The town timer's hold goes with the window; without this release it would stay in place.
    root_.holds().releaseAll(core::HoldOwner::UpdateWindow);
    // Counts the full period again from the moment of closing.
    updateTimer_->start();
}

void Polls::_on_update_button_pressed() {
    // Leaves the window open and the hold in place; the other button is what ends them.
    root_.platform().openUrl(storePage_);
}

void Polls::_on_emergency_timer_timeout() {
    EmergencyCheck();
    // The first wait is 10 seconds, and from here on each is 60.
    emergencyTimer_->start(kLogoutPeriod);
}

void Polls::emergencyCheckCompleted(bool success, const QJsonValue& data) {
    if (!success || loggedOut_) return;
    const QJsonValue order = data.toObject().value(QStringLiteral("minimumVersion"));
    if (!order.isString()) return;
    // The order is compared as sent and only the player's name is lowered: for MossFox, mossfox
    // matches and MossFox doesn't.
    const QString text = order.toString();
    // An empty text is the server's "no order", even for a game without a name.
    if (text.isEmpty() || (text != u"Emergency" && text != root_.Username.toLower())) return;
    // Once: the scene is on its way out.
    loggedOut_ = true;
    if (forcedLogOut_) forcedLogOut_();
}

} // namespace account
