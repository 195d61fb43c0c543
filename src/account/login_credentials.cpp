/*
 * Reads, upgrades and writes the small JSON file that holds a name and a token. read() prefers a
 * stored token, else derives one from a stored password, and uses write() to get that password off
 * the disk.
 */
#include "account/login_credentials.h"

#include "account/player_token.h"

#include <QJsonObject>

namespace account {

namespace {
// Accepts exactly 64 characters from 0-9 and a-f. An uppercase digit or another length fails, and
// read() then turns to the password.
bool isToken(const QString& text) {
    if (text.size() != 64) return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}
} // namespace

std::optional<RememberedLogin> RememberedLogin::read(const DataFolder& folder) {
    const std::optional<QJsonObject> file = folder.readObject(kFileName);
    if (!file) return std::nullopt;
    const QJsonValue name = file->value(QStringLiteral("Username"));
    // A login without a name is of no use, so the file counts as holding none.
    if (!name.isString() || name.toString().isEmpty()) return std::nullopt;

    const QJsonValue token = file->value(QStringLiteral("PlayerToken"));
    const QJsonValue password = file->value(QStringLiteral("Password"));
    RememberedLogin login{name.toString(), QString()};
    if (token.isString() && isToken(token.toString()))
        login.PlayerToken = token.toString();
    else if (password.isString() && !password.toString().isEmpty())
        login.PlayerToken = playerToken(password.toString());
    else
        return std::nullopt;
    // A clear password must not outlive this read, even when the sign-in never happens.
    if (!password.isUndefined() && !login.write(folder)) folder.remove(kFileName);
    return login;
}

bool RememberedLogin::write(const DataFolder& folder) const {
    return folder.writeObject(kFileName, {{QStringLiteral("Username"), Username},
                                          {QStringLiteral("PlayerToken"), PlayerToken}});
}

} // namespace account
