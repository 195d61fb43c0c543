/*
 * Plays the closing scene as a chain of timers that are all started together when the button is
 * pressed. The press empties the loot log and enlarges it if it was collapsed; the waits then
 * write the monologue into it, grant the title and bring up the ascension confirmation. Skipping
 * jumps straight to that confirmation but leaves the waits running, so cancel() is what stops
 * them. giveBack() reverses the layout changes when the run goes on, and relies on the same
 * positions that the start compared and set.
 */
#include "economy/ending.h"

#include "challenges/crucible.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/frame_loop.h"
#include "engine/timer.h"
#include "shell/navigation.h"

namespace economy {

namespace {
// The two positions belong to the log button, the two sizes to the loot log itself. They change as
// pairs: moving the button up by 816 (960 to 144) goes with growing the log by 825 (125 to 950).
const QPointF kLogCollapsed{280, 960};
const QPointF kLogRaised{280, 144};
const QPointF kLogLarge{720, 950};
const QPointF kLogSmall{720, 125};
} // namespace

const std::vector<EndingButton::Fragment>& EndingButton::monologue() {
    // Times count from the press, not from the line before, so a pause is the difference: 48.5 to
    // 56.5 leaves eight seconds of silence. Keep the order, since markup can span entries: the
    // colour opened at 59.5 is closed at 62.5.
    static const std::vector<Fragment> fragments{
        {3, "[font_size=25]And so, [color=cornflowerblue]that's it...[/color] "},
        {6, "All things must end, "},
        {7.5, "that is the way of the world."},
        {10.5, "\n\nEndings can bring [color=cornflowerblue]melancholy[/color], "},
        {13, "when something comes to its end."},
        {16, "\n\nAbove all when it is something we [color=pink]loved[/color]."},
        {21, "\nDid you [color=pink]love[/color] it? "},
        {23, "The game, I mean."},
        {26, "\n\nYou have been here a while, "},
        {27.5, "and you have done [color=cornflowerblue]everything[/color] there is to do."},
        {30.5, "\nI hope you [color=pink]loved[/color] it."},
        {33.5, "\n\nIt is over now. "},
        {36.5, "Unlike other games of its kind, this one has an ending. "},
        {39.5, "[color=cornflowerblue]And this is it.[/color]"},
        {42.5, "\n\nIt is time to [color=rosybrown]log off[/color]. "},
        {45.5, "Go and find something else that [color=pink]fulfils[/color] you. "},
        {48.5, "[color=cornflowerblue]Touch grass.[/color]"},
        {56.5, "\n\nNow it is done, [color=rosybrown]there is no going back[/color]. You are "
               "finished."},
        {59.5, "\n[color=cornflowerblue]Your save file is complete."},
        {62.5, "\nYour progress is absolute.[/color]"},
        {67.5, "\n\nYou can stay if you like, and keep earning "
               "[color=lightsteelblue]Ascensions[/color]. "},
        {70.5, "\n\n[color=cornflowerblue]But there is nothing more to experience.[/color]"},
        {76.5, "\n\n[center][color=pink]Thankyou for giving Brimvale a chance.[/color]"},
        {79.5, "\n\n[color=purple] -Tovik-[/color]"},
    };
    return fragments;
}

EndingButton::EndingButton(core::GameManager& root, engine::Node* canvas)
    : engine::Button(QStringLiteral("EndingButton"), canvas), root_(root) {
    // The game starts the ending through the crucible only.
    hide();
    // Without a grind box the skip button hangs on the canvas instead, so the pointer is set in
    // either case.
    auto* grindBox = canvas->find<engine::Node>(QStringLiteral("GrindBox"));
    SkipEndingButton =
        new engine::Button(QStringLiteral("SkipEndingButton"), grindBox ? grindBox : canvas);
    SkipEndingButton->setText(QStringLiteral("Skip"));
    SkipEndingButton->hide();
    connect(this, &engine::Button::pressed, this, &EndingButton::_on_pressed);
    connect(SkipEndingButton, &engine::Button::pressed, this,
            &EndingButton::_on_skip_ending_button_pressed);
    // The automatic grinder shows itself again on its own frames; while the skip stands in
    // the grind box it keeps the grind buttons' place.
    root.loop().onFrame(this, [this](double) {
        if (!SkipEndingButton->visible()) return;
        root_.grindButton().hide();
        root_.autoGrinder().hide();
    });
}

void EndingButton::_on_pressed() {
    // Once a scene: a second start would run a second chain beside the first.
    if (EndingRunning != 0) return;
    EndingRunning = 1;
    // A count of 9 plays the scene without a skip; 10 is the first that offers it.
    if (root_.DeificCount >= kSkipFrom) {
        SkipEndingButton->show();
        root_.grindButton().hide();
        root_.autoGrinder().hide();
    }
    engine::Button& logButton = root_.logButton();
    // Only a collapsed log is enlarged; with the button anywhere else, size and place stay as they
    // are.
    if (logButton.position() == kLogCollapsed) {
        root_.loop().slideSize(&root_.lootLog(), kLogLarge);
        root_.loop().slidePosition(&logButton, kLogRaised, engine::Easing::InOut);
    }
    root_.lootLog().clear();

    auto after = [this](double seconds, auto step) {
        // Each wait is a child of this button and is kept in waits_, which is how cancel() finds
        // it.
        auto* wait = new engine::Timer(root_.loop(), QStringLiteral("Wait"), this, seconds, true);
        connect(wait, &engine::Timer::timeout, this, step);
        wait->start();
        waits_.append(wait);
    };
    // Capturing the bare text pointer is enough, because it points at a string literal, which
    // lives as long as the program.
    for (const Fragment& f : monologue())
        after(f.at, [this, text = f.text] { root_.lootLog().appendText(QString::fromUtf8(text)); });
    // The title follows the last line (79.5) by five seconds, and the confirmation follows the
    // title by five more.
    after(kTitleAt, [this] { titleStep(); });
    after(kConfirmAt, [this] { openConfirmation(); });
}

void EndingButton::cancel() {
    // A QPointer turns null once its timer is destroyed, so such entries are passed over. stop()
    // comes first because deleteLater() destroys the timer only later, from the event loop, and it
    // must not fire in between.
    for (const QPointer<engine::Timer>& wait : std::as_const(waits_))
        if (wait) {
            wait->stop();
            wait->deleteLater();
        }
    waits_.clear();
}

void EndingButton::giveBack() {
    root_.holds().releaseAll(core::HoldOwner::Ending);
    // The skip stood in the grind buttons' place; the crucible's own button ascends now, and
    // the automatic grinder shows itself again on its own frames.
    if (SkipEndingButton->visible()) {
        SkipEndingButton->hide();
        root_.grindButton().show();
    }
    engine::Button& logButton = root_.logButton();
    // The counterpart of the test in _on_pressed(): the log shrinks only if its button stands at
    // the raised place.
    if (logButton.position() != kLogRaised) return;
    root_.loop().slideSize(&root_.lootLog(), kLogSmall);
    root_.loop().slidePosition(&logButton, kLogCollapsed, engine::Easing::InOut);
}

void EndingButton::titleStep() {
    root_.Mills = 0;
    const QString deific = QStringLiteral("The Deific");
    // The mills are emptied whenever this step runs, but the title, its notice and its log line
    // come once: a value of 1 means the title is already held.
    if (root_.Titles.value(deific) == 1) return;
    root_.Titles[deific] = 1;
    root_.Notify(
        QStringLiteral("Title"),
        QStringLiteral("[center][color=lightsteelblue]\nThe Deific[/color]\nTitle Earned!"));
    root_.lootLog().appendText(
        QStringLiteral("\nGained [color=lightsteelblue]The Deific[/color] Title"));
}

void EndingButton::openConfirmation() {
    // The confirmation stands on the crucible panel, which the ending's start closed: it
    // slides in again so that the player can answer.
    root_.canvas()
        ->require<shell::Navigation>(QStringLiteral("Navigation"))
        ->SwitchMenus(&root_.crucible());
    root_.crucible()._on_ascend_button_pressed();
}

void EndingButton::_on_skip_ending_button_pressed() {
    // Empties the mills as titleStep() does, because a skip can open the confirmation before that
    // step has had its turn.
    root_.Mills = 0;
    openConfirmation();
}

} // namespace economy
