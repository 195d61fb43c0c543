#pragma once

#include <QList>
#include <QString>

namespace core {

// One title as the player can wear it: the key in Titles that earns it, the text shown,
// its colour and an optional small image (a path below the asset root).
struct TitleString {
    QString key;
    QString shown;
    QString colour;
    QString image;

    // The marked-up active-title string: "[color=white]The Traveller[/color]", with
    // "[img=25x25]...[/img]" before the closing tag for a title with an image.
    QString text() const;
};

// The 56 titles of the title chooser, in its order.
const QList<TitleString>& titleStrings();

// Whether a text is exactly one of the game's own active-title strings (the start value
// "[color=yellow]The Test[/color]" included). Titles that come from other players are
// shown only when this holds, so no foreign markup reaches our texts.
bool isGameTitleString(const QString& text);

} // namespace core
