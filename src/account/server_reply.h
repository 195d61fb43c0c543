#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace account {

// One answer of the game server as the callers see it: the reply envelope, or a failure
// with a fixed text when no readable envelope came back.
struct ServerReply {
    static inline const QString kNoAnswerMessage =
        QStringLiteral("Could not reach the game server. Please try again later.");

    bool success = false;
    QString message;
    QJsonValue data; // the action's reply data; null on failure

    static ServerReply noAnswer() { return {false, kNoAnswerMessage, QJsonValue()}; }

    // Reads a reply body. Anything but a JSON object with a boolean "success", a string
    // "message" (may be absent) and an object or null "data" (may be absent) is no answer.
    static ServerReply fromBody(const QByteArray& body);
};

} // namespace account
