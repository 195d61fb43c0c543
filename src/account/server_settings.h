#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace account {

// Where the game server is and the developer token every request carries. The build
// supplies both (CMake cache values BRIMVALE_SERVER_URL and BRIMVALE_DEV_TOKEN); a config
// file and then the environment may override them, so tests and testers can point a
// build elsewhere. An empty address means the local server started inside the game.
struct ServerSettings {
    QString address;
    QString developerToken;

    static ServerSettings fromBuild();
    // The build values, then the config file, then the environment; later ones win.
    static ServerSettings load();

    // The config file: $BRIMVALE_CONFIG, else "server.ini" in the per-user config folder.
    static QString configFilePath(const QProcessEnvironment& env);
    // Ini keys "server/address" and "server/developerToken"; absent keys change nothing.
    void applyConfigFile(const QString& path);
    // BRIMVALE_SERVER_URL and BRIMVALE_DEV_TOKEN; an unset variable changes nothing.
    void applyEnvironment(const QProcessEnvironment& env);
};

} // namespace account
