/*
 * Turns a configured address into the URL to post to, or into a problem text; the checks run in
 * order and the first failure returns.
 */
#include "account/server_endpoint.h"

#include <QHostAddress>

namespace account {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
    // QHostAddress parses literals only, so any other host name gives a null address and no lookup
    // is made.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

ServerEndpoint ServerEndpoint::fromAddress(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return unusable(QStringLiteral("no server address is set"));
    // The prefix must come before parsing: a bare "localhost:8080" would otherwise be read as
    // having the scheme "localhost".
    const QUrl given(text.contains(QStringLiteral("://")) ? text
                                                          : QStringLiteral("https://") + text,
                     QUrl::StrictMode);
    const QString scheme = given.scheme().toLower();
    if (!given.isValid() || given.host().isEmpty())
        return unusable(QStringLiteral("the server address is not a valid address: ") + text);
    if (scheme != QStringLiteral("https") && scheme != QStringLiteral("http"))
        return unusable(QStringLiteral("the server address must use HTTPS: ") + text);
    if (scheme == QStringLiteral("http") && !isLoopbackHost(given.host()))
        return unusable(QStringLiteral("plain HTTP is only used on this machine; use HTTPS for ") +
                        given.host());

    // Rebuilt from parts, so a path, query or user name in the given address is dropped. port() is
    // -1 when none was given, which leaves the scheme's default.
    QUrl url;
    url.setScheme(scheme);
    url.setHost(given.host());
    url.setPort(given.port());
    url.setPath(kPath);
    return {url, QString()};
}

} // namespace account
