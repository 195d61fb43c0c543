#include "account/request_channel.h"

#include "account/server_connection.h"

#include <QNetworkReply>

namespace account {

RequestChannel::RequestChannel(ServerConnection& server, const QString& name, const QString& action,
                               QObject* parent)
    : engine::Node(name, parent), server_(server), action_(action) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &RequestChannel::onTimeout);
}

RequestChannel::~RequestChannel() {
    // A scene that goes away with a request in flight hears nothing more of it.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

bool RequestChannel::send(const QJsonObject& fields) {
    if (busy_) return false;
    busy_ = true;
    reply_ = server_.post(server_.envelope(action_, fields));
    if (!reply_) {
        // Still answered from the event loop: callers rely on send() returning first.
        QMetaObject::invokeMethod(
            this, [this] { finish(ServerReply::noAnswer()); }, Qt::QueuedConnection);
        return true;
    }
    connect(reply_, &QNetworkReply::finished, this, &RequestChannel::onFinished);
    deadline_.start(server_.timeoutMs());
    return true;
}

void RequestChannel::onTimeout() {
    // abort() finishes the reply with an error, which onFinished reports.
    if (reply_) reply_->abort();
}

void RequestChannel::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool answered = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    finish(answered ? ServerReply::fromBody(reply->readAll()) : ServerReply::noAnswer());
}

void RequestChannel::finish(const ServerReply& reply) {
    deadline_.stop();
    busy_ = false;
    emit completed(reply.success, reply.message, reply.data);
}

} // namespace account
