/*
 * Runs two small windows that look at their state once a frame: one takes a typed name and saves,
 * the other shows the time away and a reward draw. The name window disables its button while the
 * field is empty. The welcome window waits for a nonzero ElapsedTime, fills its labels once, then
 * either marks the daily bonus as claimed or starts a draw in which pick() restarts its own timer
 * until the count runs out.
 */
#include "account/legacy_windows.h"

#include "account/save_manager.h"
#include "account/save_upload.h"
#include "core/game_manager.h"
#include "core/particle_emitter.h"
#include "engine/frame_loop.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/random.h"
#include "engine/rich_label.h"
#include "engine/timer.h"

#include <algorithm>

namespace account {

UsernameWindow::UsernameWindow(core::GameManager& root, QObject* parent)
    : engine::Button(QStringLiteral("UsernameWindow"), parent),
      LineEdit(new engine::LineEdit(QStringLiteral("LineEdit"), this)),
      Button(new engine::Button(QStringLiteral("Button"), this)), root_(root) {
    Button->setText(QStringLiteral("Confirm"));
    hide();
    root.loop().onFrame(this, [this](double) { _physics_process(); });
    connect(Button, &engine::Button::pressed, this, &UsernameWindow::_on_button_pressed);
}

void UsernameWindow::_physics_process() {
    Button->setDisabled(LineEdit->text().isEmpty());
}

void UsernameWindow::_on_button_pressed() {
    const QString name = LineEdit->text();
    // The button's state follows the text once a frame, so a press can still arrive just after the
    // field was emptied.
    if (name.isEmpty()) return;
    // A typed name must not hand out the developer menu to another account.
    const QString account = root_.saveUpload() ? root_.saveUpload()->saves().Username : QString();
    const core::DeveloperAccess& developer = root_.developerAccess;
    // Without a save upload the account is an empty string and is put to the same test. A refusal
    // leaves the window open and the name unchanged.
    if (developer.allows(name) && !developer.allows(account)) return;
    root_.Username = name;
    hide();
    root_.JsonSave(QStringLiteral("No"));
}

WelcomeBackScript::WelcomeBackScript(core::GameManager& root, QObject* parent)
    : engine::Control(QStringLiteral("WelcomeBackScript"), parent),
      HoursGone(new engine::Label(QStringLiteral("HoursGone"), this)),
      Label4(new engine::Label(QStringLiteral("Label4"), this)),
      Button(new engine::Button(QStringLiteral("Button"), this)),
      DailyLoginWindow(new engine::Control(QStringLiteral("DailyLogin"), this)),
      StreaCallout(new engine::RichLabel(QStringLiteral("StreaCallout"), DailyLoginWindow)),
      LoginBonusWindow(new engine::Control(QStringLiteral("LoginBonusWindow"), DailyLoginWindow)),
      BonusButton(new engine::Button(QStringLiteral("Button"), LoginBonusWindow)),
      WelcomeParticles(new core::ParticleEmitter(root.loop(), QStringLiteral("WelcomeParticles"),
                                                 LoginBonusWindow)),
      root_(root),
      pickTimer_(new engine::Timer(root.loop(), QStringLiteral("PickTimer"), this, 0.05, true)) {
    hide();
    root.loop().onFrame(this, [this](double) { _physics_process(); });
    connect(pickTimer_, &engine::Timer::timeout, this, &WelcomeBackScript::pick);
}

void WelcomeBackScript::_physics_process() {
    if (ElapsedTime != 0 && HasFired == 0) WelcomeBack();
}

void WelcomeBackScript::WelcomeBack() {
    // The time is in minutes. 59 shows "<1", 150 shows 150 / 60 = 2, and 1000 or more shows
    // "MANY".
    const qint64 minutes = std::min<qint64>(ElapsedTime, 1000);
    if (minutes < 60) {
        HoursGone->setText(QStringLiteral("<1"));
        Label4->setText(QStringLiteral("Hour"));
    } else if (minutes < 1000) {
        HoursGone->setText(QString::number(minutes / 60));
    } else {
        HoursGone->setText(QStringLiteral("MANY"));
    }
    const qint64 now = root_.services().clock.unixTime();
    // 86400 is one day in seconds. A LastTime of 0 always leads to a draw; otherwise exactly one
    // day later still counts as claimed, and one second more does not.
    if (LastTime == 0 || now > LastTime + 86400)
        DailyLogin(now);
    else
        AlreadyClaimed();
    // The frame callback tests this flag, so without it the draw would start afresh on each frame.
    HasFired = 1;
}

void WelcomeBackScript::AlreadyClaimed() {
    BonusButton->setText(QStringLiteral("Daily Login already\nclaimed.\n\nCheck back tomorrow!"));
    BonusButton->setDisabled(true);
    BonusButton->setModulate(QColor::fromRgbF(0.8f, 0.2f, 0.2f, 1.0f));
    Button->setDisabled(false);
}

void WelcomeBackScript::DailyLogin(qint64 now) {
    // The streak is reset from two full days on: 172799 seconds after LastTime keeps it, 172800
    // loses it.
    if (LastTime != 0 && now > LastTime + 172799) {
        StreaCallout->setText(QStringLiteral("[color=red]Your daily streak has been reset"));
        DayStreak = 0;
    }
    if (DayStreak == 0)
        PossibleRewards = {
            QStringLiteral("SMALL\n HERB CRATE"), QStringLiteral("SMALL\n ORE CRATE"),
            QStringLiteral("SMALL\n WOOD CRATE"), QStringLiteral("SMALL\n GOLD CRATE")};
    picksLeft_ = kPicks;
    pick();
}

void WelcomeBackScript::pick() {
    if (picksLeft_ <= 0 || PossibleRewards.isEmpty()) return;
    BonusButton->setText(PossibleRewards[root_.rng().randi_range(0, PossibleRewards.size() - 1)]);
    // The first pick is made at once and 49 more follow at 0.05 s each, so the text changes for
    // about 2.45 s and the last one stays.
    if (--picksLeft_ > 0) {
        pickTimer_->start();
        return;
    }
    WelcomeParticles->start();
    BonusButton->setDisabled(false);
}

} // namespace account
