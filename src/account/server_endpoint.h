#pragma once

#include <QString>
#include <QUrl>

namespace account {

// The one address every request is posted to, or the reason there is none.
struct ServerEndpoint {
    static inline const QString kPath = QStringLiteral("/projects/toviks-server/execute.php");

    QUrl url;
    QString problem; // empty when the endpoint is usable

    bool usable() const { return problem.isEmpty(); }

    // "https://host[:port]" or a bare "host[:port]" (taken as HTTPS). Plain HTTP is
    // accepted for a loopback host only: anything that crosses a network is encrypted
    // and its certificate checked.
    static ServerEndpoint fromAddress(const QString& address);
    static ServerEndpoint unusable(const QString& problem) { return {QUrl(), problem}; }
};

bool isLoopbackHost(const QString& host);

} // namespace account
