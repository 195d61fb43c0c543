#pragma once

#include "account/server_reply.h"
#include "engine/node.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

namespace account {

class ServerConnection;

// One request element: it sends its one action to the game server, one request at a
// time, and reports the answer through `completed` on the main loop, never inside send().
// Every send ends in exactly one `completed`: a transport error, an error status, no
// answer within the connection's time-out or an unreadable body arrive as a failure
// carrying ServerReply::kNoAnswerMessage, so no caller waits for ever.
class RequestChannel : public engine::Node {
    Q_OBJECT
public:
    RequestChannel(ServerConnection& server, const QString& name, const QString& action,
                   QObject* parent);
    ~RequestChannel() override;

    QString action() const { return action_; }
    bool busy() const { return busy_; }

    // Sends the action with these fields (the envelope adds "action" and the developer
    // token). Returns false and sends nothing while the previous request is in flight.
    bool send(const QJsonObject& fields = {});

signals:
    // The channel is free again when this is emitted, so a handler may send at once.
    void completed(bool success, const QString& message, const QJsonValue& data);

private:
    void onFinished();
    void onTimeout();
    void finish(const ServerReply& reply);

    ServerConnection& server_;
    QString action_;
    bool busy_ = false;
    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
};

} // namespace account
