/*
 * Checks a reply body field by field before any of it is used, so callers get either a well-formed
 * envelope or the fixed no-answer failure.
 */
#include "account/server_reply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace account {

ServerReply ServerReply::fromBody(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return noAnswer();
    const QJsonObject envelope = document.object();
    const QJsonValue success = envelope.value(QStringLiteral("success"));
    const QJsonValue message = envelope.value(QStringLiteral("message"));
    const QJsonValue data = envelope.value(QStringLiteral("data"));
    // An absent "success" is undefined, not a bool, so it ends here too.
    if (!success.isBool()) return noAnswer();
    if (!message.isUndefined() && !message.isString()) return noAnswer();
    if (!data.isUndefined() && !data.isNull() && !data.isObject()) return noAnswer();
    ServerReply reply{success.toBool(), message.toString(), QJsonValue()};
    // Data sent along with a failure is dropped, so data is an object only on success.
    if (reply.success && data.isObject()) reply.data = data;
    return reply;
}

} // namespace account
