#pragma once

#include <QString>

namespace shell {

// The addresses behind the menu's link entries. They come with the build and are never
// shown to the player.
struct GameLinks {
    QString changelog;
    QString donate;
    QString community;

    static const GameLinks& fromBuild();
    // True only for one of the addresses above, so that nothing else is ever handed to the
    // system browser.
    static bool isGameLink(const QString& url);
};

} // namespace shell
