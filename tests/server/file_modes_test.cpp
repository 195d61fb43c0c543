// The database, its log and its folder belong to the server's user alone.
#include "support/server_harness.h"
#include "support/server_process.h"

#include <brimvale/server/embedded_server.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

// A path that stat cannot look up gives 0, which equals none of the expected modes, so a missing
// file fails the check instead of passing.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 0100600 for a regular file becomes 0600.
    return info.st_mode & 07777;
}

// Has to run while the server is up: SQLite makes the -wal and -shm files as the database is used
// and normally removes them when the last connection closes. The save comes first so that both
// exist.
void expectPrivate(const std::filesystem::path& folder, int port) {
    TestClient client(port);
    const auto account = registerAccount(client, "Private");
    ASSERT_EQ(client.call("updatePlayerRecords",
                          merged(account.auth(), {{"primaryRecord", {{"Gold", 1}}}}))["success"],
              true);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "players.sqlite"), 0600u);
    EXPECT_EQ(modeOf(folder / "players.sqlite-wal"), 0600u);
    EXPECT_EQ(modeOf(folder / "players.sqlite-shm"), 0600u);
}

TEST(ServerFileModes, StandAloneServer) {
    TempDir dir;
    const auto folder = dir.path() / "data";
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    // A database left readable by an earlier version is tightened too.
    std::ofstream(folder / "players.sqlite").close();
    ::chmod((folder / "players.sqlite").c_str(), 0644);
    ServerProcess process({"--database", (folder / "players.sqlite").string(), "--developer-token",
                           developerToken()});
    const int port = process.waitForPort();
    ASSERT_GT(port, 0);
    expectPrivate(folder, port);
}

// No database exists beforehand here, so the modes checked are those of files the server makes
// itself; only the folder starts out open to others.
TEST(ServerFileModes, EmbeddedServer) {
    TempDir dir;
    const auto folder = dir.path() / "user data";
    std::filesystem::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    ServerConfig config;
    config.databasePath = (folder / "players.sqlite").string();
    config.developerToken = developerToken();
    EmbeddedServer server;
    ASSERT_TRUE(server.start(config)) << server.lastError();
    expectPrivate(folder, server.port());
}

} // namespace
