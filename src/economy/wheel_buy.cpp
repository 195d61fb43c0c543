/*
 * Sells the wheels and switches between them. The rows of kRows tie each wheel to its unlock flag,
 * cost and texts, and the buttons, handler arrays and index constants all go by the same row
 * numbers. Buying takes two steps: an unlock button opens the dialog and notes the row's key in
 * ActivelyBuying, then the confirm button looks that key up and pays with the wheel's tokens.
 * Switching writes the seasons' Event, which TheWheel reads. Calibrate brings the captions and
 * buttons in line after either.
 */
#include "economy/wheel_buy.h"

#include "core/game_manager.h"
#include "economy/seasons.h"
#include "economy/wheel.h"

namespace economy {

namespace {
struct WheelRow {
    // Differs from event for the regular wheel, which is Normal here and None there, so one can't
    // stand in for the other.
    const char* key;   // in ActivelyBuying
    const char* event; // the seasons' Event
    // The start of the button names, as in EasterUnlock and EasterSwitch.
    const char* element;
    // Flag and cost are member pointers, applied with this->*, so one loop can read and write them
    // for whichever wheel the row describes.
    qint64 WheelBuy::*unlocked;
    qint64 WheelBuy::*cost;
    // Full English month names, compared as text with the seasons' month.
    QStringList freeMonths;
    const char* shortName; // on the switch button while locked
    const char* dialogName;
    const char* freeWords;
    const char* image;
    const char* unlockedText;
    const char* currentName;
};
const WheelRow kRows[] = {
    {"Normal",
     "None",
     "Regular",
     &WheelBuy::NormalUnlocked,
     &WheelBuy::NormalCost,
     {"January", "March", "May", "July", "September", "November"},
     "Normal Wheel",
     "Normal Wheel",
     "6 months of the year",
     "",
     "Switch To\nNormal Wheel",
     "Normal"},
    {"Chinese NY",
     "Chinese NY",
     "ChineseNY",
     &WheelBuy::ChineseNYUnlocked,
     &WheelBuy::ChineseNYCost,
     {"February"},
     "Chinese New Year Wheel",
     "Chinese New Year Wheel",
     "every February",
     "assets/seasonal/chinese/dragon.png",
     "Switch to\nChinese New Year Wheel",
     "Chinese New Year"},
    {"Easter",
     "Easter",
     "Easter",
     &WheelBuy::EasterUnlocked,
     &WheelBuy::EasterCost,
     {"April"},
     "Easter Wheel",
     "Easter Wheel",
     "every April",
     "assets/seasonal/easter/eastergg1.png",
     "Switch To\nEaster Wheel",
     "Easter"},
    {"Pride",
     "Pride",
     "Pride",
     &WheelBuy::PrideUnlocked,
     &WheelBuy::PrideCost,
     {"June"},
     "Pride Wheel",
     "Pride Month Wheel",
     "every June",
     "assets/seasonal/pride/rainbow.png",
     "Switch To\nPride Month Wheel",
     "Pride Month"},
    {"Birthday",
     "Birthday",
     "Birthday",
     &WheelBuy::BirthdayUnlocked,
     &WheelBuy::BirthdayCost,
     {"August"},
     "Birthday Wheel",
     "Birthday Month Wheel",
     "every August",
     "assets/seasonal/birthda/cake.png",
     "Switch To\nBrim Birthday Wheel",
     "Brim Birthday"},
    {"Halloween",
     "Halloween",
     "Halloween",
     &WheelBuy::HalloweenUnlocked,
     &WheelBuy::HalloweenCost,
     {"October"},
     "Halloween Wheel",
     "Halloween Wheel",
     "every October",
     "assets/seasonal/halloween/candy.png",
     "Switch To\nHalloween Wheel",
     "Halloween"},
    {"Christmas",
     "Christmas",
     "Christmas",
     &WheelBuy::ChristmasUnlocked,
     &WheelBuy::ChristmasCost,
     {"December"},
     "Christmas Wheel",
     "Christmas Wheel",
     "every December",
     "assets/seasonal/christmas/gift.png",
     "Switch To\nChristmas Wheel",
     "Christmas"},
};
// Row numbers of kRows. Moving or adding a row means changing these, both handler arrays in the
// constructor and the loops that run to 7.
constexpr int kRegular = 0, kChineseNY = 1, kEaster = 2, kPride = 3, kBirthday = 4, kHalloween = 5,
              kChristmas = 6;

// Whether a wheel costs 500 in this year and month.
bool inCostWindow(int wheel, const QString& year, const QString& month) {
    const auto in = [&month](std::initializer_list<const char*> months) {
        for (const char* m : months)
            if (month == QLatin1String(m)) return true;
        return false;
    };
    const bool y2024 = year == u"2024", y2025 = year == u"2025";
    switch (wheel) {
    case kHalloween:
        return y2024 && in({"August", "September"});
    case kChristmas:
        return y2024 && in({"August", "September", "November"});
    // This window and the next two cover all of 2024 and run on to the month before the wheel's
    // free month in 2025. Easter, for one, ends with March 2025, and April is free.
    case kChineseNY:
        return y2024 || (y2025 && in({"January"}));
    case kEaster:
        return y2024 || (y2025 && in({"January", "February", "March"}));
    case kPride:
        return y2024 || (y2025 && in({"January", "February", "March", "April", "May"}));
    default:
        // The regular and the birthday wheel have no window, so _ready leaves their cost alone.
        return false;
    }
}

QString lockedText(const WheelRow& row, qint64 cost) {
    return QLatin1String(row.shortName) + QStringLiteral("\nUnlock: ") + QString::number(cost) +
           QStringLiteral(" Wheel Tokens");
}
} // namespace

WheelBuy::WheelBuy(core::GameManager& root, TheWheel& wheel)
    : engine::Panel(QStringLiteral("WheelBuy"), &wheel),
      CurrentWheel(new engine::RichLabel(QStringLiteral("CurrentWheel"), this)),
      CloseButton(new engine::Button(QStringLiteral("ChristmasUnlock2"), this)),
      UnlockDialog(new engine::Control(QStringLiteral("UnlockDialog"), this)),
      DialogText(new engine::RichLabel(QStringLiteral("Description"), UnlockDialog)),
      DialogTokens(new engine::RichLabel(QStringLiteral("TokenCount"), UnlockDialog)),
      DialogImage(new engine::Sprite(QStringLiteral("Image"), UnlockDialog)),
      ConfirmButton(new engine::Button(QStringLiteral("ConfirmButton"), UnlockDialog)),
      DenyButton(new engine::Button(QStringLiteral("DenyButton"), UnlockDialog)), root_(root),
      wheel_(wheel) {
    hide();
    UnlockDialog->hide();
    CloseButton->setText(QStringLiteral("Close"));
    ConfirmButton->setText(QStringLiteral("Unlock"));
    DenyButton->setText(QStringLiteral("Cancel"));
    // In the order of kRows, like the switches below: entry i is connected to the button of row i,
    // so an entry out of place would act on another wheel.
    void (WheelBuy::*const unlocks[])() = {
        &WheelBuy::_on_regular_unlock_pressed,  &WheelBuy::_on_chinese_ny_unlock_pressed,
        &WheelBuy::_on_easter_unlock_pressed,   &WheelBuy::_on_pride_unlock_pressed,
        &WheelBuy::_on_birthday_unlock_pressed, &WheelBuy::_on_halloween_unlock_pressed,
        &WheelBuy::_on_christmas_unlock_pressed};
    void (WheelBuy::*const switches[])() = {
        &WheelBuy::_on_regular_switch_pressed,  &WheelBuy::_on_chinese_ny_switch_pressed,
        &WheelBuy::_on_easter_switch_pressed,   &WheelBuy::_on_pride_switch_pressed,
        &WheelBuy::_on_birthday_switch_pressed, &WheelBuy::_on_halloween_switch_pressed,
        &WheelBuy::_on_christmas_switch_pressed};
    for (int i = 0; i < 7; ++i) {
        const WheelRow& row = kRows[i];
        auto* unlock =
            new engine::Button(QLatin1String(row.element) + QStringLiteral("Unlock"), this);
        unlock->setText(QStringLiteral("Unlock"));
        auto* sw = new engine::Button(QLatin1String(row.element) + QStringLiteral("Switch"), this);
        // Shows the cost the object starts with; _ready writes the text again if the wheel is in
        // its cost window.
        sw->setText(lockedText(row, this->*row.cost));
        // Stays off until Calibrate finds the wheel unlocked or free this month.
        sw->setDisabled(true);
        connect(unlock, &engine::Button::pressed, this, unlocks[i]);
        connect(sw, &engine::Button::pressed, this, switches[i]);
        UnlockButtons.append(unlock);
        SwitchButtons.append(sw);
    }
    connect(ConfirmButton, &engine::Button::pressed, this, &WheelBuy::_on_confirm_button_pressed);
    connect(DenyButton, &engine::Button::pressed, this, &WheelBuy::_on_deny_button_pressed);
    connect(CloseButton, &engine::Button::pressed, this, &WheelBuy::_on_christmas_unlock_2_pressed);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Needs the seasons' year and month, so it has to run after their own _ready. The 500 goes into
// the cost field itself, so the dialog's question and the purchase use it as well as the button
// text.
void WheelBuy::_ready() {
    const QString year = wheel_.seasonal().year(), month = wheel_.seasonal().month();
    for (int i = 0; i < 7; ++i) {
        if (!inCostWindow(i, year, month)) continue;
        this->*kRows[i].cost = 500;
        SwitchButtons[i]->setText(lockedText(kRows[i], 500));
    }
}

void WheelBuy::Calibrate() {
    wheel_.refreshTokenCallout();
    DialogTokens->setText(QStringLiteral("[center][font_size=40][color=white]You have ") +
                          QString::number(wheel_.WheelToken) + QStringLiteral(" Wheel Tokens"));
    const QString month = wheel_.seasonal().month();
    for (int i = 0; i < 7; ++i) {
        const WheelRow& row = kRows[i];
        if (this->*row.unlocked == 1) {
            UnlockButtons[i]->setDisabled(true);
            // Alpha 0 makes the button invisible but doesn't remove it, which is why it is
            // disabled as well.
            UnlockButtons[i]->setModulate(QColor::fromRgbF(1, 1, 1, 0));
            SwitchButtons[i]->setDisabled(false);
        }
        // A free month opens the switch but leaves the unlock button alone, so permanent access
        // can still be bought. In April, for example, the Easter wheel can be chosen while its
        // flag is still 0.
        if (row.freeMonths.contains(month)) SwitchButtons[i]->setDisabled(false);
    }
    const QString& event = wheel_.seasonal().Event;
    QString name;
    // The name stays empty if no row has the selected event.
    for (const WheelRow& row : kRows)
        if (event == QLatin1String(row.event)) name = QLatin1String(row.currentName);
    CurrentWheel->setText(QStringLiteral("[center][font_size=35][color=yellow]Current Wheel:\n"
                                         "[/color]") +
                          name);
}

void WheelBuy::openDialog(int wheel) {
    const WheelRow& row = kRows[wheel];
    UnlockDialog->show();
    DialogText->setText(
        QStringLiteral("[center][font_size=40][color=white]Are you sure you wish to unlock "
                       "permanent access to the ") +
        QLatin1String(row.dialogName) + QStringLiteral(" for ") + QString::number(this->*row.cost) +
        QStringLiteral(" Wheel Tokens?\n\nThis wheel is available\n") +
        QLatin1String(row.freeWords) + QStringLiteral("\nfor free"));
    DialogImage->setTexture(QLatin1String(row.image));
    ActivelyBuying = QLatin1String(row.key);
}

void WheelBuy::_on_confirm_button_pressed() {
    for (const WheelRow& row : kRows) {
        if (ActivelyBuying != QLatin1String(row.key)) continue;
        const qint64 cost = this->*row.cost;
        // Having exactly the cost is enough: 500 tokens at a cost of 500 leave 0. With fewer,
        // nothing is taken and the dialog stays open.
        if (wheel_.WheelToken >= cost) {
            wheel_.WheelToken -= cost;
            this->*row.unlocked = 1;
            UnlockDialog->hide();
        }
        break;
    }
    // Runs whether or not the purchase went through; after one it hides the unlock button, enables
    // the switch and shows the lowered token count.
    Calibrate();
}

void WheelBuy::_on_deny_button_pressed() {
    // With the key cleared, a confirm matches no row and buys nothing.
    ActivelyBuying.clear();
    UnlockDialog->hide();
}

// Expects a wheel the player may use: the flag and the month are checked in Calibrate, which
// enables the switch buttons. TheWheel picks up the new event in its own frameUpdate.
void WheelBuy::switchTo(int wheel) {
    wheel_.seasonal().Event = QLatin1String(kRows[wheel].event);
    Calibrate();
}

// The handler of CloseButton, whose node is named ChristmasUnlock2; it has no part in buying the
// Christmas wheel. Closing also refreshes the rewards text on the wheel for the event now
// selected.
void WheelBuy::_on_christmas_unlock_2_pressed() {
    hide();
    wheel_.Calibrate();
}

// Replaces the price on a switch button once the flag is 1, whichever code set it. A wheel that is
// only free this month keeps its price text, since its flag is still 0.
void WheelBuy::frameUpdate() {
    for (int i = 0; i < 7; ++i)
        if (this->*kRows[i].unlocked == 1)
            SwitchButtons[i]->setText(QLatin1String(kRows[i].unlockedText));
}

// clang-format off
void WheelBuy::_on_regular_unlock_pressed() { openDialog(kRegular); }
// The unlock handlers differ only in their row constant, which must agree with the handler's place
// in the constructor's unlocks array.
void WheelBuy::_on_chinese_ny_unlock_pressed() { openDialog(kChineseNY); }
void WheelBuy::_on_easter_unlock_pressed() { openDialog(kEaster); }
void WheelBuy::_on_pride_unlock_pressed() { openDialog(kPride); }
void WheelBuy::_on_birthday_unlock_pressed() { openDialog(kBirthday); }
void WheelBuy::_on_halloween_unlock_pressed() { openDialog(kHalloween); }
void WheelBuy::_on_christmas_unlock_pressed() { openDialog(kChristmas); }
// The same holds for the switch handlers and the switches array; the choice takes effect at once,
// with no dialog.
void WheelBuy::_on_regular_switch_pressed() { switchTo(kRegular); }
void WheelBuy::_on_chinese_ny_switch_pressed() { switchTo(kChineseNY); }
void WheelBuy::_on_easter_switch_pressed() { switchTo(kEaster); }
void WheelBuy::_on_pride_switch_pressed() { switchTo(kPride); }
void WheelBuy::_on_birthday_switch_pressed() { switchTo(kBirthday); }
void WheelBuy::_on_halloween_switch_pressed() { switchTo(kHalloween); }
void WheelBuy::_on_christmas_switch_pressed() { switchTo(kChristmas); }
// clang-format on

} // namespace economy
