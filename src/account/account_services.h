#pragma once

#include "account/local_server.h"
#include "account/save_manager.h"
#include "account/server_connection.h"
#include "account/server_settings.h"

#include <memory>

namespace account {

// What the account side keeps for the whole run of the program, across every scene: the
// account store, the connection to the game server that every request channel shares,
// and, when the server address is empty, the local server that connection talks to.
// Scenes (and their channels) must be gone before this is destroyed.
class AccountServices {
public:
    static inline const QString kLocalDatabaseName = QStringLiteral("local-server.sqlite");

    // Starts the local server when settings.address is empty; its database lives in
    // `dataFolder`. When it cannot start, or the address is refused, the connection is
    // unusable and every request fails with the fixed text.
    explicit AccountServices(const ServerSettings& settings,
                             const DataFolder& dataFolder = DataFolder::standard());

    SaveManager& saveManager() { return saveManager_; }
    ServerConnection& server() { return *server_; }
    const LocalServer& localServer() const { return localServer_; }

private:
    ServerEndpoint endpointFor(const ServerSettings& settings, const DataFolder& dataFolder);

    // Declared first: it starts before the connection is made and stops after it is gone.
    LocalServer localServer_;
    SaveManager saveManager_;
    std::unique_ptr<ServerConnection> server_;
};

} // namespace account
