#pragma once

#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QtGlobal>

namespace core {
class GameManager;
}

namespace economy {

class Seasonal;
class WheelAnimation;
class WheelBuy;

// The prize wheel "Canvas/TheWheel". A spin costs one wheel token and a roll out of 1000
// picks a resource payout, a cut of the town prices, or the selected wheel's title or pet;
// the seasons element holds which wheel is selected, the wheel shop changes it. Four mega
// charms, one of each kind, buy a token.
class TheWheel : public engine::Panel {
    Q_OBJECT
    // The selected wheel, for the view's segment pictures.
    Q_PROPERTY(QString event READ event NOTIFY eventChanged)
public:
    TheWheel(core::GameManager& root, engine::Node* canvas);

    // Tokens owned.
    qint64 WheelToken = 0;
    // 1: a spin plays its animation and pays out when it ends; 0: it pays out at once.
    qint64 PlayAnim = 1;
    // 2 while the Goblin has doubled the resource payout of the spin under way.
    qint64 GoblinMultiplier = 1;

    // Start of the main scene: the seasons' month and the shop's prices.
    void _ready();
    // A new run after an ascension starts without tokens. A spin still turning is paid into
    // the run it was spun in, before that run is reset.
    void resetForAscension();

    void _on_button_pressed();
    // Pays out a prize of a kind: "Gold", "Mana", "Herbs", "Wood", "Ore", "Town", "Title"
    // or "Pet".
    void SkipAnimation(const QString& Prize);
    void _on_animation_player_animation_finished(const QString& anim_name);
    // A spin whose animation still runs pays out now (the game is being left, the run is
    // reset): its token is spent and saved already, so the prize goes with it.
    void settleSpin();
    void _on_buy_spin_button_pressed();
    void _on_switch_wheel_button_pressed();
    void _on_play_wheel_anim_toggled(bool button_pressed);
    // The unique-rewards text of the selected wheel.
    void Calibrate();
    void refreshTokenCallout();

    // The prize kind of a spin roll (0 to 999) on the regular or a seasonal wheel.
    static QString prizeOf(qint64 roll, bool seasonal);

    QString event() const;

    engine::Button* Button;
    engine::RichLabel* TokenCallout;
    engine::Control* RewardCallout;
    engine::RichLabel* RewardText;
    WheelAnimation* AnimationPlayer;
    engine::Sprite* HolidaySprite;
    engine::RichLabel* Description2;
    engine::Button* SwitchWheelButton;
    engine::Button* BuySpinButton;
    engine::CheckBox* PlayWheelAnim;

    WheelBuy& wheelBuy() const { return *wheelBuy_; }
    Seasonal& seasonal() const { return *seasonal_; }

signals:
    void eventChanged();

private:
    void frameUpdate();
    void payResource(const QString& Prize);
    void payTitle();
    void payPet();
    void showReward(const QString& text, const QColor& tint);

    core::GameManager& root_;
    Seasonal* seasonal_;
    WheelBuy* wheelBuy_ = nullptr;
    QString shownEvent_;
};

} // namespace economy
