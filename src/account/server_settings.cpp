/*
 * Layers the address and token from three sources: load() starts from the build values and lets
 * each later step overwrite what it finds set.
 */
#include "account/server_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace account {

ServerSettings ServerSettings::fromBuild() {
    return {QStringLiteral(BRIMVALE_SERVER_URL), QStringLiteral(BRIMVALE_DEV_TOKEN)};
}

ServerSettings ServerSettings::load() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    ServerSettings settings = fromBuild();
    settings.applyConfigFile(configFilePath(env));
    settings.applyEnvironment(env);
    return settings;
}

QString ServerSettings::configFilePath(const QProcessEnvironment& env) {
    // Tests for presence, not content: a variable set to nothing gives an empty path, which
    // applyConfigFile() skips, so the per-user file is not read either.
    if (env.contains(QStringLiteral("BRIMVALE_CONFIG")))
        return env.value(QStringLiteral("BRIMVALE_CONFIG"));
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/server.ini");
}

void ServerSettings::applyConfigFile(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    QSettings file(path, QSettings::IniFormat);
    // The current value is passed as the default, so an absent key keeps what the build supplied.
    address = file.value(QStringLiteral("server/address"), address).toString();
    developerToken = file.value(QStringLiteral("server/developerToken"), developerToken).toString();
}

void ServerSettings::applyEnvironment(const QProcessEnvironment& env) {
    // A variable that is set but empty still wins and clears the address.
    address = env.value(QStringLiteral("BRIMVALE_SERVER_URL"), address);
    developerToken = env.value(QStringLiteral("BRIMVALE_DEV_TOKEN"), developerToken);
}

} // namespace account
