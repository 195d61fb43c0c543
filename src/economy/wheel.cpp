/*
 * Runs a spin from the button press to the payout. The press spends a token, saves, and draws the
 * prize, then either pays at once or starts an animation whose end signal leads back to the same
 * payout in SkipAnimation. The event selected in the seasons element picks the row of kWheels that
 * supplies the title, the pet and the picture. GoblinMultiplier carries the doubling from the
 * press to the payout, which puts it back to 1.
 */
#include "economy/wheel.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "economy/seasons.h"
#include "economy/town_prices.h"
#include "economy/wheel_animation.h"
#include "economy/wheel_buy.h"

#include <cmath>

namespace economy {

namespace {
// What one wheel gives and shows.
struct Wheel {
    // Compared with the seasons' Event. The shop's rows in wheel_buy.cpp hold the same strings,
    // and one spelled differently here would fall back to the regular wheel.
    const char* event;
    // Also the key under which the title is recorded in root_.Titles, so a changed wording counts
    // as a title not yet earned.
    const char* title;
    const char* titleColour;
    qint64 core::GameState::*pet;
    // Used in the log lines only; the callout and the notification take petName, as with
    // JackLantern and Jack Lantern.
    const char* petLogName;
    const char* petName;
    const char* holidayImage;
    const char* rewardsText;
};
// The regular wheel has to stay first: wheelFor falls back to row 0, and the constructor shows
// that row's rewards text.
const Wheel kWheels[] = {
    {"None", "The Dizzy", "lawngreen", &core::GameState::Goblin, "Goblin", "Goblin", "",
     "Current Unique Rewards:\nGoblin Pet\nThe Dizzy Title"},
    {"Christmas", "The Festive", "gold", &core::GameState::Krampus, "Krampus", "Krampus",
     "assets/seasonal/christmas/gift.png",
     "Current Unique Rewards:\nKrampus Pet\nThe Festive Title"},
    {"Easter", "The Sweet", "gold", &core::GameState::Bunny, "Bunny", "Bunny",
     "assets/seasonal/easter/eastergg1.png", "Current Unique Rewards:\nBunny Pet\nThe Sweet Title"},
    {"Pride", "The Proud", "gold", &core::GameState::Unicorn, "Unicorn", "Unicorn",
     "assets/seasonal/pride/rainbow.png", "Current Unique Rewards:\nUnicorn Pet\nThe Proud Title"},
    {"Chinese NY", "The Dragon", "gold", &core::GameState::Dragon, "Dragon", "Dragon",
     "assets/seasonal/chinese/dragon.png", "Current Unique Rewards:\nDragon Pet\nThe Dragon Title"},
    {"Halloween", "The Spooky", "gold", &core::GameState::JackLantern, "JackLantern",
     "Jack Lantern", "assets/seasonal/halloween/candy.png",
     "Current Unique Rewards:\nJack The Lantern Pet\nThe Spooky Title"},
    {"Birthday", "The Grindmaster", "gold", &core::GameState::RaidLeader, "Raidleader",
     "Raidleader", "assets/seasonal/birthda/cake.png",
     "Current Unique Rewards:\nRaidleader Pet\nThe Grindmaster Title"},
};

// The selected wheel's row; an unknown selection counts as the regular wheel.
const Wheel& wheelFor(const QString& event) {
    for (const Wheel& w : kWheels)
        if (event == QLatin1String(w.event)) return w;
    return kWheels[0];
}

struct Resource {
    const char* kind;
    qint64 core::GameState::*amount;
    const char* logColour;
    QColor tint;
};
// The kinds must be spelled as prizeOf returns them, since payResource pays nothing for a name it
// can't find here.
const Resource kResources[] = {
    {"Gold", &core::GameState::Gold, "yellow", QColor::fromRgbF(1, 1, 0, 0.75)},
    {"Mana", &core::GameState::Mana, "pink", QColor::fromRgbF(0, 0, 1, 0.75)},
    {"Herbs", &core::GameState::Herbs, "green", QColor::fromRgbF(0, 1, 0, 0.75)},
    {"Wood", &core::GameState::Wood, "brown", QColor::fromRgbF(0.4, 0.2, 0, 0.75)},
    {"Ore", &core::GameState::Ore, "lightgray", QColor::fromRgbF(0.5, 0.5, 0.5, 0.75)},
};

const QString kCallout = QStringLiteral("[center][font_size=40]");
} // namespace

// Members are initialised in the header's order, so RewardCallout must stay declared before
// RewardText, which takes it as its parent. The shop gets this wheel while it is still being
// built; its constructor only keeps the reference and uses it as parent.
TheWheel::TheWheel(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("TheWheel"), canvas),
      Button(new engine::Button(QStringLiteral("Button"), this)),
      TokenCallout(new engine::RichLabel(QStringLiteral("TokenCallout"), this)),
      RewardCallout(new engine::Control(QStringLiteral("RewardCallout"), this)),
      RewardText(new engine::RichLabel(QStringLiteral("RichTextLabel"), RewardCallout)),
      AnimationPlayer(new WheelAnimation(root.loop(), this)),
      HolidaySprite(new engine::Sprite(QStringLiteral("HolidaySprite"), this)),
      Description2(new engine::RichLabel(QStringLiteral("Description2"), this)),
      SwitchWheelButton(new engine::Button(QStringLiteral("SwitchWheelButton"), this)),
      BuySpinButton(new engine::Button(QStringLiteral("BuySpinButton"), this)),
      PlayWheelAnim(new engine::CheckBox(QStringLiteral("PlayWheelAnim"), this)), root_(root),
      seasonal_(new Seasonal(root, canvas)), wheelBuy_(new WheelBuy(root, *this)) {
    Button->setText(QStringLiteral("Spin!"));
    TokenCallout->setText(QStringLiteral("Wheel Tokens: 0"));
    RewardCallout->hide();
    SwitchWheelButton->setText(QStringLiteral("Switch Wheel"));
    SwitchWheelButton->hide();
    BuySpinButton->setText(QStringLiteral("Trade 4 Mega Charms\nfor 1 Wheel Token"));
    PlayWheelAnim->setText(QStringLiteral("Play Animation"));
    // Set before toggled is connected, so the handler doesn't run for it; it agrees with
    // PlayAnim's starting value of 1.
    PlayWheelAnim->setChecked(true);
    Description2->setText(QLatin1String(kWheels[0].rewardsText));

    connect(Button, &engine::Button::pressed, this, &TheWheel::_on_button_pressed);
    connect(BuySpinButton, &engine::Button::pressed, this, &TheWheel::_on_buy_spin_button_pressed);
    connect(SwitchWheelButton, &engine::Button::pressed, this,
            &TheWheel::_on_switch_wheel_button_pressed);
    connect(PlayWheelAnim, &engine::Button::toggled, this, &TheWheel::_on_play_wheel_anim_toggled);
    connect(AnimationPlayer, &WheelAnimation::animation_finished, this,
            &TheWheel::_on_animation_player_animation_finished);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void TheWheel::_ready() {
    // The seasons go first because the shop's _ready reads the year and month from them to set its
    // prices.
    seasonal_->_ready();
    wheelBuy_->_ready();
}

QString TheWheel::event() const {
    return seasonal_->Event;
}

// Each bound is the last roll of its band, so the tests must run from the lowest up. On the
// regular wheel 0 is the pet, 1 to 3 the title and 4 to 50 a town cut; on a seasonal one they are
// 0 to 1, 2 to 10 and 11 to 50, so the extra rare rolls come out of the town band. Gold, Mana,
// Wood and Herbs have 190 rolls each, and Ore has the last 189, 811 to 999.
QString TheWheel::prizeOf(qint64 roll, bool seasonal) {
    if (roll <= (seasonal ? 1 : 0)) return QStringLiteral("Pet");
    if (roll <= (seasonal ? 10 : 3)) return QStringLiteral("Title");
    if (roll <= 50) return QStringLiteral("Town");
    if (roll <= 240) return QStringLiteral("Gold");
    if (roll <= 430) return QStringLiteral("Mana");
    if (roll <= 620) return QStringLiteral("Wood");
    if (roll <= 810) return QStringLiteral("Herbs");
    return QStringLiteral("Ore");
}

void TheWheel::refreshTokenCallout() {
    TokenCallout->setText(QStringLiteral("Wheel Tokens: ") + QString::number(WheelToken));
}

void TheWheel::_on_button_pressed() {
    if (WheelToken < 1) return;
    RewardCallout->hide();
    WheelToken -= 1;
    // After the deduction: a save of the tokens from before the spin would hand the token
    // back to a player who quits on a poor prize.
    if (root_.CurrentlySaving == 0) root_.JsonSave(QStringLiteral("No"));
    // Locked until SkipAnimation frees it, so a second press can't start another animation over a
    // prize not yet paid.
    Button->setDisabled(true);
    Button->setText(QStringLiteral("Good Luck!"));
    refreshTokenCallout();
    // The draw is a whole number, so with a multiplier of 1 the limit of 2.5 lets 0, 1 and 2
    // through, 3 chances in 100. It is made before the prize is known, and only payResource uses
    // the factor.
    if (root_.ActivePet == u"Goblin" &&
        double(root_.rng().randi_range(0, 99)) < 2.5 * root_.beastialMultiplier()) {
        GoblinMultiplier = 2;
        root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation,
                                 QStringLiteral("\n[color=gold]Goblin doubles your resource "
                                                "reward[/color]"));
    }
    const QString prize = prizeOf(root_.rng().randi_range(0, 999), seasonal_->Event != u"None");
    if (PlayAnim != 1) {
        SkipAnimation(prize);
        return;
    }
    // These names have to be in the table of WheelAnimation::kindOf, which turns the finished
    // animation back into its prize. The pet's name is the one that isn't simply Win plus the
    // kind.
    QString animation =
        prize == u"Pet" ? QStringLiteral("WinPetReal") : QStringLiteral("Win") + prize;
    // One gold win in six, a draw of 0 out of 0 to 5, stops at the pet before moving on. kindOf
    // maps this name to Gold too, so the payout is the same.
    if (prize == u"Gold" && root_.rng().randi_range(0, 5) == 0)
        animation = QStringLiteral("WinGoldPetBait");
    AnimationPlayer->play(animation);
}

void TheWheel::_on_animation_player_animation_finished(const QString& anim_name) {
    // The signal brings back only the animation's name, so the prize is read from it. A name
    // without a prize pays nothing and just drops the doubling.
    const QString prize = WheelAnimation::kindOf(anim_name);
    if (prize.isEmpty()) {
        GoblinMultiplier = 1;
        return;
    }
    SkipAnimation(prize);
}

void TheWheel::settleSpin() {
    // The end signal reaches the paying handler before finish() returns, so the prize is in the
    // game state when this method ends. With no animation running nothing happens, so a second
    // call can't pay twice.
    AnimationPlayer->finish();
}

void TheWheel::resetForAscension() {
    // The roll was made and shown turning at the press; paid later, it would land in the new
    // run, whose resources and town prices it never earned.
    settleSpin();
    WheelToken = 0;
}

void TheWheel::SkipAnimation(const QString& Prize) {
    if (Prize == u"Town") {
        cutTownPrices(root_, 0.95);
        showReward(kCallout + QStringLiteral("5% Town Cost\nReduction"),
                   QColor::fromRgbF(1, 0.8, 0, 0.75));
        root_.lootLog().appendText(
            QStringLiteral("\nGained [color=orange]The wheel reduced Town Cost by 5%[/color]"));
    } else if (Prize == u"Title") {
        payTitle();
    } else if (Prize == u"Pet") {
        payPet();
    } else {
        payResource(Prize);
    }
    Button->setDisabled(false);
    Button->setText(QStringLiteral("Spin!"));
    // Reset only after the payout, because payResource reads it; left at 2, it would double the
    // next resource prize as well.
    GoblinMultiplier = 1;
}

void TheWheel::payResource(const QString& Prize) {
    for (const Resource& r : kResources) {
        if (Prize != QLatin1String(r.kind)) continue;
        // With Power at 10 a plain win pays 10 * 500 = 5000, and a doubled one 10000.
        const qint64 amount = root_.Power * 500 * GoblinMultiplier;
        root_.*r.amount += amount;
        const QString name = QLatin1String(r.kind);
        showReward(kCallout + QString::number(amount) + u'\n' + name, r.tint);
        root_.lootLog().appendText(QStringLiteral("\nGained [color=") + QLatin1String(r.logColour) +
                                   u']' + QString::number(amount) + QStringLiteral("[/color] ") +
                                   name + QStringLiteral(" from The Wheel"));
        return;
    }
}

// The callout, and the log line if its filter lets it through, come with each title win; the
// record and the notification come only with the first. value() gives 0 for a title missing from
// the map, so a missing entry counts as not owned.
void TheWheel::payTitle() {
    const Wheel& w = wheelFor(seasonal_->Event);
    const QString title = QLatin1String(w.title);
    const QString colour = QLatin1String(w.titleColour);
    showReward(kCallout + QStringLiteral("[color=") + colour + u']' + title +
                   QStringLiteral("[/color]\nTitle"),
               QColor::fromRgbF(1, 0.77, 0.8, 0.75));
    root_.lootLog().appendIf(root_.lootLogFiltering().GainTitle,
                             QStringLiteral("\nGained [color=") + colour + u']' + title +
                                 QStringLiteral("[/color] Title from The Wheel"));
    if (root_.Titles.value(title) != 0) return;
    root_.Titles[title] = 1;
    root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=lawngreen]\n") + title +
                                              QStringLiteral("[/color]\nTitle Earned!"));
}

void TheWheel::payPet() {
    const Wheel& w = wheelFor(seasonal_->Event);
    const QString logName = QLatin1String(w.petLogName);
    const QString name = QLatin1String(w.petName);
    const QColor tint = QColor::fromRgbF(1, 0, 0, 0.75);
    // A reference into the game state, so setting it below marks the pet as owned there.
    qint64& flag = root_.*w.pet;
    if (flag == 0) {
        root_.lootLog().appendIf(root_.lootLogFiltering().NewPet,
                                 QStringLiteral("\nGained a rare [color=cornflowerblue]") +
                                     logName + QStringLiteral("[/color] from The Wheel"));
        flag = 1;
        root_.Notify(QStringLiteral("Pet"), QStringLiteral("[center][color=cornflowerblue]\n") +
                                                name + QStringLiteral("[/color]\nPet Earned!"));
        showReward(kCallout + name + QStringLiteral("\nPet"), tint);
        return;
    }
    // A pet already owned is sold; the Goblin's doubling is for resource prizes only.
    const qint64 amount = root_.Power * 1000;
    root_.Gold += amount;
    root_.lootLog().appendIf(root_.lootLogFiltering().DuplicatePet,
                             QStringLiteral("\nSold [color=cornflowerblue]") + logName +
                                 QStringLiteral("[/color] for [color=yellow]") +
                                 QString::number(amount) + QStringLiteral(" Gold[/color]"));
    showReward(kCallout + name + QStringLiteral(" Sold\n") + QString::number(amount) +
                   QStringLiteral(" Gold"),
               tint);
}

void TheWheel::showReward(const QString& text, const QColor& tint) {
    RewardText->setText(text);
    RewardCallout->setModulate(tint);
    RewardCallout->show();
}

void TheWheel::_on_buy_spin_button_pressed() {
    // All four kinds are checked before one is taken, so a player short of one kind loses none of
    // the others. The array holds pointers, so the second loop lowers the totals in the game state
    // itself.
    qint64* charms[] = {&root_.MOreCharms, &root_.MGoldCharms, &root_.MWoodCharms,
                        &root_.MHerbCharms};
    for (qint64* c : charms)
        if (*c < 1) return;
    for (qint64* c : charms)
        *c -= 1;
    WheelToken += 1;
    refreshTokenCallout();
}

void TheWheel::_on_switch_wheel_button_pressed() {
    wheelBuy_->show();
    // Tokens may have been spent or bought since the shop was last open, so its counts and buttons
    // are refreshed at each opening.
    wheelBuy_->Calibrate();
}

void TheWheel::_on_play_wheel_anim_toggled(bool button_pressed) {
    PlayAnim = button_pressed ? 1 : 0;
}

// The shop calls this as it closes, so the text changes then, while the holiday picture follows
// the selection at the next frame.
void TheWheel::Calibrate() {
    Description2->setText(QLatin1String(wheelFor(seasonal_->Event).rewardsText));
}

// The shop writes the seasons' Event directly, without a signal, so a change is noticed here by
// comparing it with the last one shown. That way eventChanged goes out once for a change, not at
// each frame.
void TheWheel::frameUpdate() {
    const Wheel& w = wheelFor(seasonal_->Event);
    HolidaySprite->setTexture(QLatin1String(w.holidayImage));
    if (shownEvent_ != seasonal_->Event) {
        shownEvent_ = seasonal_->Event;
        emit eventChanged();
    }
}

} // namespace economy
