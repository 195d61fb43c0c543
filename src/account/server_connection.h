#pragma once

#include "account/server_endpoint.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace account {

// The game server as every request channel sees it: the endpoint, the developer token
// and one network access manager, shared by all channels for the whole run.
class ServerConnection : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 15000;

    ServerConnection(ServerEndpoint endpoint, QString developerToken, QObject* parent = nullptr);

    bool usable() const { return endpoint_.usable(); }
    // Why no request can be sent (bad address, local server did not start); for logs.
    QString problem() const { return endpoint_.problem; }
    QUrl url() const { return endpoint_.url; }
    QString developerToken() const { return developerToken_; }

    // A request with no complete answer after this long counts as failed.
    int timeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    // The request envelope as compact JSON: the fields at the top level beside "action"
    // and "developerToken", which no field can replace.
    QByteArray envelope(const QString& action, const QJsonObject& fields) const;

    // Posts one envelope; nullptr when the connection is not usable. The caller owns the
    // reply and must delete it.
    QNetworkReply* post(const QByteArray& body);

private:
    ServerEndpoint endpoint_;
    QString developerToken_;
    int timeoutMs_ = kDefaultTimeoutMs;
    QNetworkAccessManager network_;
};

} // namespace account
