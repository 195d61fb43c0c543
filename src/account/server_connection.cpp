/*
 * Wraps an action and its fields in one JSON envelope with the developer token, and posts such a
 * body to the endpoint through the shared network manager. A redirect comes back as the reply
 * itself instead of being followed.
 */
#include "account/server_connection.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace account {

ServerConnection::ServerConnection(ServerEndpoint endpoint, QString developerToken, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)), developerToken_(std::move(developerToken)) {
    // The endpoint never moves; a redirect could only lead somewhere we did not check.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QByteArray ServerConnection::envelope(const QString& action, const QJsonObject& fields) const {
    QJsonObject request = fields;
    // Inserted after the fields are copied because insert() overwrites: a field already called
    // "action" gives way to the argument.
    request.insert(QStringLiteral("action"), action);
    request.insert(QStringLiteral("developerToken"), developerToken_);
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

QNetworkReply* ServerConnection::post(const QByteArray& body) {
    if (!usable()) return nullptr;
    QNetworkRequest request(endpoint_.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return network_.post(request, body);
}

} // namespace account
