/*
 * Takes three link addresses from the environment, or built-in defaults, once per process, and
 * tells whether a string is exactly one of them and an https address.
 */
#include "shell/links.h"

#include <QProcessEnvironment>
#include <QUrl>

namespace shell {

const GameLinks& GameLinks::fromBuild() {
    // A tester's build may point them elsewhere, as it may the store page.
    static const GameLinks links = [] {
        const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        return GameLinks{
            env.value(QStringLiteral("BRIMVALE_CHANGELOG_URL"),
                      QStringLiteral("https://brimvale.example/devlog")),
            env.value(QStringLiteral("BRIMVALE_DONATE_URL"),
                      QStringLiteral("https://brimvale.example/donate")),
            env.value(QStringLiteral("BRIMVALE_COMMUNITY_URL"),
                      QStringLiteral("https://brimvale.example/community")),
        };
    }();
    return links;
}

bool GameLinks::isGameLink(const QString& url) {
    const GameLinks& links = fromBuild();
    // The match is on the whole string, so an added trailing slash is refused. An address
    // overridden with plain http matches here but fails the scheme test below.
    if (url != links.changelog && url != links.donate && url != links.community) return false;
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == u"https";
}

} // namespace shell
