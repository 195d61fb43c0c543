/*
 * Chooses the game server once, at construction: the configured address, or else a local server
 * started on a database in the data folder. Either way one connection is made, and a failed local
 * start travels inside the endpoint as its reason.
 */
#include "account/account_services.h"

#include <QDebug>

namespace account {

AccountServices::AccountServices(const ServerSettings& settings, const DataFolder& dataFolder)
    : saveManager_(dataFolder) {
    server_ = std::make_unique<ServerConnection>(endpointFor(settings, dataFolder),
                                                 settings.developerToken);
    // Players see only the fixed no-answer text; the reason goes to the log.
    if (!server_->usable()) qInfo().noquote() << "No game server:" << server_->problem();
}

ServerEndpoint AccountServices::endpointFor(const ServerSettings& settings,
                                            const DataFolder& dataFolder) {
    // An address of blanks only counts as empty and leads to the local server.
    if (!settings.address.trimmed().isEmpty()) return ServerEndpoint::fromAddress(settings.address);
    if (!dataFolder.ensure())
        return ServerEndpoint::unusable(QStringLiteral("cannot create the data folder ") +
                                        dataFolder.path());
    if (!localServer_.start(dataFolder.filePath(kLocalDatabaseName), settings.developerToken))
        return ServerEndpoint::unusable(QStringLiteral("the local server did not start: ") +
                                        localServer_.error());
    // Read only after start succeeded.
    return ServerEndpoint::fromAddress(localServer_.address());
}

} // namespace account
