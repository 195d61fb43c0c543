// One server to a port and one to a database: a second one fails to start, says why, and
// leaves the first serving its players alone.
#include "support/server_harness.h"
#include "support/server_process.h"

#include <brimvale/server/embedded_server.h>

#include <gtest/gtest.h>

#include <csignal>

using namespace brimvale::server;
using namespace brimvale::server::testing;

namespace {

std::vector<std::string> serverArguments(const std::filesystem::path& database, int port = 0) {
    return {"--database",     database.string(), "--developer-token",
            developerToken(), "--port",          std::to_string(port)};
}

// The exit status of a server that should not start; one that does is stopped.
int refusedStatus(ServerProcess& server) {
    if (server.waitForPort() != 0) {
        ADD_FAILURE() << "the second server started";
        server.kill(SIGTERM);
    }
    return server.wait();
}

TEST(ServerExclusiveUse, ASecondServerOnATakenPortFailsWithExitOne) {
    TempDir dir;
    ServerProcess first(serverArguments(dir.path() / "first.sqlite"));
    const int port = first.waitForPort();
    ASSERT_GT(port, 0);
    auto client = TestClient(port);
    const auto account = registerAccount(client, "FirstComer");

    ServerProcess second(serverArguments(dir.path() / "second.sqlite", port));
    EXPECT_EQ(refusedStatus(second), 1);
    EXPECT_NE(second.errors().find("port " + std::to_string(port) + ": the port is in use"),
              std::string::npos)
        << second.errors();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "second.sqlite")) << "nothing was made";
    // Every sign-in still reaches the one database.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(TestClient(port).call("getPlayerRecords", account.auth())["success"], true);
}

TEST(ServerExclusiveUse, ASecondServerOnADatabaseInUseFailsWithExitOne) {
    TempDir dir;
    const auto database = dir.path() / "players.sqlite";
    ServerProcess first(serverArguments(database));
    ASSERT_GT(first.waitForPort(), 0);

    ServerProcess second(serverArguments(database));
    EXPECT_EQ(refusedStatus(second), 1);
    EXPECT_NE(second.errors().find("cannot use the database " + database.string() +
                                   ": another server is using it"),
              std::string::npos)
        << second.errors();
    // An in-process server, as the game embeds, is kept off it the same way.
    ServerConfig config;
    config.databasePath = database.string();
    config.developerToken = developerToken();
    EmbeddedServer embedded;
    EXPECT_FALSE(embedded.start(config));
    EXPECT_NE(embedded.lastError().find("another server is using it"), std::string::npos)
        << embedded.lastError();

    // Once the first has gone, however it went, the database is free again.
    first.kill(SIGKILL);
    first.wait();
    ASSERT_TRUE(embedded.start(config)) << embedded.lastError();
    embedded.stop();
    GameServer again(config);
    EXPECT_TRUE(again.start()) << again.error();
}

} // namespace
