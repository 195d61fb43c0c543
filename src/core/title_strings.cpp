/*
 * Builds the marked-up title strings from a list shared with the game server, and recognises them
 * again.
 */
#include "core/title_strings.h"

#include <brimvale/server/game_titles.h>

namespace core {

QString TitleString::text() const {
    QString s = QStringLiteral("[color=") + colour + u']' + shown;
    if (!image.isEmpty())
        s += QStringLiteral("[img=25x25]assets/") + image + QStringLiteral("[/img]");
    return s + QStringLiteral("[/color]");
}

// The list itself is shared with the game server, which stores no other title.
const QList<TitleString>& titleStrings() {
    // Copied out of the shared list on the first call only; later calls return the same rows.
    static const QList<TitleString> rows = [] {
        QList<TitleString> list;
        for (const auto& title : brimvale::titles::gameTitles())
            list.append({QString::fromUtf8(title.key), QString::fromUtf8(title.shown),
                         QString::fromUtf8(title.colour), QString::fromUtf8(title.image)});
        return list;
    }();
    return rows;
}

// Leaves the decision to the shared library instead of comparing with text().
bool isGameTitleString(const QString& text) {
    return brimvale::titles::isGameTitleText(text.toStdString());
}

} // namespace core
