/*
 * Leads the player through twelve gear demands in turn and offers the ascension once the last is
 * met. DemandUp counts the matching gear and moves WhichDemand on, while the frame update writes
 * the labels and sets DemandMax, the target DemandUp compares with. The counting, the menu entry
 * and the main-screen caption all depend on isOpen, which asks that no gear slot is below
 * kOpensAt.
 */
#include "challenges/crucible.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/sound_player.h"

#include <algorithm>

namespace challenges {

namespace {

struct Demand {
    // The name and colour are for the labels; max is how many pieces the demand takes, and power
    // is the exact value a piece must have to count.
    const char* name;
    const char* colour;
    qint64 max;
    qint64 power;
};

// Demands 1 to 13; the last is the resting state once the twelfth is met.
const Demand& demand(qint64 which) {
    // For the twelve real demands the power is 4 to the demand's number: 4 for the first, 64 for
    // the third, 16777216 for the twelfth. The last entry does not follow this.
    static const Demand demands[] = {
        {"Common Gear", "lightgray", 500, 4},
        {"Uncommon Gear", "green", 500, 16},
        {"Rare Gear", "cyan", 500, 64},
        {"Epic Gear", "purple", 500, 256},
        {"Legendary Gear", "orange", 500, 1024},
        {"Mythical Gear", "red", 500, 4096},
        {"Shrouded Gear", "lightcoral", 350, 16384},
        {"Royal Gear", "darkcyan", 250, 65536},
        {"Gleaming Gear", "khaki", 200, 262144},
        {"Glacial Gear", "dodgerblue", 160, 1048576},
        {"Baneful Gear", "olivedrab", 120, 4194304},
        {"Immaculate Gear", "plum", 60, 16777216},
        {"You Ascend", "lightsteelblue", 9999999999, 9999999999999},
    };
    // The clamp keeps the index inside the table whatever number comes in: 0 gives the first
    // demand, 20 the resting state.
    return demands[std::clamp<qint64>(which, 1, 13) - 1];
}

} // namespace

Crucible::Crucible(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Crucible"), canvas),
      DemandName(new engine::RichLabel(QStringLiteral("DemandName"), this)),
      DemandCount(new engine::RichLabel(QStringLiteral("DemandCount"), this)),
      DemandsMet(new engine::Label(QStringLiteral("DemandsMet"), this)),
      AscendButton(new engine::Button(QStringLiteral("AscendButton"), this)),
      AscendConfirm(new engine::Control(QStringLiteral("AscendConfirm"), this)),
      YesAscend(new engine::Button(QStringLiteral("YesAscend"), AscendConfirm)),
      NoAscend(new engine::Button(QStringLiteral("NoAscend"), AscendConfirm)),
      EndingWait(new engine::Timer(root.loop(), QStringLiteral("EndingWait"), this, 3, true)),
      root_(root) {
    AscendButton->setText(QStringLiteral("Ascend"));
    AscendButton->setDisabled(true);
    AscendConfirm->hide();
    YesAscend->setText(QStringLiteral("Yes"));
    NoAscend->setText(QStringLiteral("No"));
    // The main screen's caption of the crucible, among the stats.
    callout_ = root.characterStats().find<engine::RichLabel>(QStringLiteral("CrucibleCallout"));
    // Created only if the stats area has no element of that name yet, so the caption does not
    // appear twice.
    if (!callout_)
        callout_ = new engine::RichLabel(QStringLiteral("CrucibleCallout"), &root.characterStats());
    callout_->hide();
    connect(AscendButton, &engine::Button::pressed, this, &Crucible::_on_ascend_button_pressed);
    connect(YesAscend, &engine::Button::pressed, this, &Crucible::_on_yes_ascend_pressed);
    connect(NoAscend, &engine::Button::pressed, this, &Crucible::_on_no_ascend_pressed);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// A single slot below the limit closes the crucible; a slot exactly at it is enough. With no slots
// at all the loop finds nothing to object to and the result is true.
bool Crucible::isOpen() const {
    for (const auto& slot : root_.Slots)
        if (slot.second < kOpensAt) return false;
    return true;
}

void Crucible::DemandUp(qint64 Power) {
    DemandPower = demand(WhichDemand).power;
    // The power has to match exactly, so better gear does not count: at the third demand a piece
    // of 64 counts and one of 256 does not.
    if (isOpen() && Power == DemandPower) ++DemandCurrent;
    // DemandMax is not looked up here; it holds what the frame update last wrote.
    if (DemandCurrent < DemandMax) return;
    if (WhichDemand < 12) {
        ++WhichDemand;
        // The count starts again from zero for each tier; nothing is carried over.
        DemandCurrent = 0;
        root_.Notify(QStringLiteral("Crucible"),
                     QStringLiteral("[center][color=orange]\nThe Crucible[/color]\nIs Pleased!"));
        root_.lootLog().appendText(
            QStringLiteral("\n[color=goldenrod]The Crucible demands a new tier[/color]"));
        root_.CrucibleDemand().play();
    } else if (WhichDemand == 12) {
        // Meeting the twelfth demand brings no notice, log line or sound, only the button. In the
        // resting state neither branch applies, so WhichDemand goes no further.
        WhichDemand = kAscendDemand;
        DemandCurrent = 0;
        AscendButton->setDisabled(false);
    }
}

// Only opens the question; the ascension itself waits for YesAscend. The close button is updated
// at once, not on the next frame.
void Crucible::_on_ascend_button_pressed() {
    AscendConfirm->show();
    keepConfirmationReachable();
}

// Hides the panel's close button while the question is open and frozen() holds, so the panel
// cannot be closed with it then. The button is looked up on first need, and a panel without one is
// left as it is.
void Crucible::keepConfirmationReachable() {
    if (!closeButton_) closeButton_ = find<engine::Button>(QStringLiteral("CloseButton"));
    if (closeButton_) closeButton_->setVisible(!(AscendConfirm->visible() && frozen()));
}

void Crucible::frameUpdate() {
    // Looked up again on each frame until it is found, so the menu may be built after this panel;
    // the uses below test the pointer for the same reason.
    if (!menuEntry_)
        menuEntry_ =
            root_.find<engine::Button>(QStringLiteral("Canvas/Navigation/VboxLeft/CrucibleButton"));
    if (!callout_)
        callout_ =
            root_.find<engine::RichLabel>(QStringLiteral("Canvas/CharacterStats/CrucibleCallout"));

    // The demand's labels and target first: the main screen's caption copies them, and
    // on the first frame after a load it must not show the loaded target.
    const Demand& d = demand(WhichDemand);
    // The demand under way is not yet met, hence the minus one: demand 1 shows 0 / 12 and the
    // resting state 12 / 12.
    DemandsMet->setText(QStringLiteral("Demands Met: ") + QString::number(WhichDemand - 1) +
                        QStringLiteral(" / 12"));
    if (WhichDemand < kAscendDemand) {
        const QString colour = QStringLiteral("[center][color=") + QLatin1String(d.colour) + u']';
        DemandName->setText(colour + QLatin1String(d.name) + QStringLiteral("[/color]"));
        DemandCount->setText(colour + QString::number(DemandCurrent) + QStringLiteral(" / ") +
                             QString::number(d.max));
        DemandMax = d.max;
    } else {
        DemandCount->setText(QString());
        DemandName->setText(QStringLiteral("[center][color=lightsteelblue]You Ascend[/color]"));
        DemandMax = d.max;
    }
    if (isOpen()) {
        if (menuEntry_) {
            menuEntry_->setDisabled(false);
            menuEntry_->setText(QStringLiteral("Crucible"));
        }
        if (WhichDemand < kAscendDemand) {
            if (callout_)
                callout_->setText(QStringLiteral("[center][font_size=30]Crucible:\n") +
                                  DemandName->text() + u'\n' + QString::number(DemandCurrent) +
                                  QStringLiteral(" / ") + QString::number(DemandMax));
        } else {
            if (callout_)
                callout_->setText(QStringLiteral("[center][font_size=30]Crucible:\nAscend"));
            // Overrides on each frame what DemandUp set, so the button follows frozen() while the
            // crucible is open.
            AscendButton->setDisabled(frozen());
        }
        if (callout_) callout_->show();
    } else {
        // A slot that falls below the limit only hides the crucible again: WhichDemand and
        // DemandCurrent are kept, and the counting goes on from there once it reopens.
        if (menuEntry_) {
            menuEntry_->setDisabled(true);
            menuEntry_->setText(QStringLiteral("???"));
        }
        if (callout_) callout_->hide();
    }
    keepConfirmationReachable();
}

} // namespace challenges
