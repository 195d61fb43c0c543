#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"
#include "engine/sprite.h"

#include <QList>

namespace core {
class GameManager;
}

namespace economy {

class TheWheel;

// The wheel shop "Canvas/TheWheel/WheelBuy": buys permanent access to the regular and the
// six holiday wheels for wheel tokens, and switches the wheel the next spins use. A wheel can
// be switched to once bought, or in its own month of the year.
class WheelBuy : public engine::Panel {
    Q_OBJECT
public:
    WheelBuy(core::GameManager& root, TheWheel& wheel);

    // Bought wheels; saved, and kept through an ascension.
    qint64 NormalUnlocked = 0;
    qint64 EasterUnlocked = 0;
    qint64 ChristmasUnlocked = 0;
    qint64 HalloweenUnlocked = 0;
    qint64 PrideUnlocked = 0;
    qint64 BirthdayUnlocked = 0;
    qint64 ChineseNYUnlocked = 0;

    // Prices in tokens, fixed for the run at the start.
    qint64 NormalCost = 200;
    qint64 ChineseNYCost = 200;
    qint64 EasterCost = 0;
    qint64 PrideCost = 200;
    qint64 BirthdayCost = 200;
    qint64 HalloweenCost = 200;
    qint64 ChristmasCost = 200;

    // The key of the wheel whose unlock dialog was opened last; "" when none.
    QString ActivelyBuying;

    // Start of the main scene: the prices of this month.
    void _ready();
    void Calibrate();

    void _on_regular_unlock_pressed();
    void _on_chinese_ny_unlock_pressed();
    void _on_easter_unlock_pressed();
    void _on_pride_unlock_pressed();
    void _on_birthday_unlock_pressed();
    void _on_halloween_unlock_pressed();
    void _on_christmas_unlock_pressed();
    void _on_confirm_button_pressed();
    void _on_deny_button_pressed();
    void _on_regular_switch_pressed();
    void _on_chinese_ny_switch_pressed();
    void _on_easter_switch_pressed();
    void _on_pride_switch_pressed();
    void _on_birthday_switch_pressed();
    void _on_halloween_switch_pressed();
    void _on_christmas_switch_pressed();
    // The shop's close button.
    void _on_christmas_unlock_2_pressed();

    // The seven wheels' buttons, in the order regular, Chinese New Year, Easter, Pride,
    // Birthday, Halloween, Christmas.
    QList<engine::Button*> UnlockButtons;
    QList<engine::Button*> SwitchButtons;
    engine::RichLabel* CurrentWheel;
    engine::Button* CloseButton;
    engine::Control* UnlockDialog;
    engine::RichLabel* DialogText;
    engine::RichLabel* DialogTokens;
    engine::Sprite* DialogImage;
    engine::Button* ConfirmButton;
    engine::Button* DenyButton;

private:
    void openDialog(int wheel);
    void switchTo(int wheel);
    void frameUpdate();

    core::GameManager& root_;
    TheWheel& wheel_;
};

} // namespace economy
