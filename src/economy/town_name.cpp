/*
 * Checks the typed town name and applies it. The same test, acceptedName, enables the button each
 * frame and guards the press, so the two cannot disagree.
 */
#include "economy/town_name.h"

#include "core/game_manager.h"
#include "economy/town_view.h"
#include "engine/timer.h"

namespace economy {

NameTown::NameTown(core::GameManager& root, TownView& view, engine::Control* town)
    : engine::Control(QStringLiteral("NameTown"), town),
      LineEdit(new engine::LineEdit(QStringLiteral("LineEdit"), this)),
      Button(new engine::Button(QStringLiteral("Button"), this)), root_(root), view_(view) {
    LineEdit->setPlaceholder(QStringLiteral("Town name"));
    Button->setText(QStringLiteral("Name Town"));
    Button->setDisabled(true);
    connect(Button, &engine::Button::pressed, this, &NameTown::_on_button_pressed);
}

QString NameTown::acceptedName(const QString& typed) {
    // Trimming comes before counting, so spaces at the ends do not use up the limit. Counting code
    // points makes an emoji outside the basic plane one character, though QString stores it as two
    // units.
    const QString name = typed.trimmed();
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || characters.size() > kMaxLength) return QString();
    for (uint c : characters)
        if (QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QString();
    return name;
}

void NameTown::_on_button_pressed() {
    // A program press runs even on the disabled button: a text that gives no name is still
    // refused.
    const QString name = acceptedName(LineEdit->text());
    if (name.isEmpty()) return;
    root_.TownName = name;
    // The name is stored first so that the redraw shows it. Clearing ShowTownName ends a rename
    // and lets later calibrations hide the window again.
    view_.Calibrate();
    view_.ShowTownName = 0;
    hide();
    // Released here as well as in the town's frame update, so the timer need not wait for the next
    // frame.
    root_.holds().release(core::HoldOwner::NamelessTown, {core::Held::TownTimer});
}

void NameTown::frameUpdate() {
    Button->setDisabled(acceptedName(LineEdit->text()).isEmpty());
}

} // namespace economy
