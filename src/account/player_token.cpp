/*
 * Hashes a password in one step, so equal passwords always give equal tokens.
 */
#include "account/player_token.h"

#include <QCryptographicHash>

namespace account {

QString playerToken(const QString& password) {
    return QString::fromLatin1(
        QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace account
