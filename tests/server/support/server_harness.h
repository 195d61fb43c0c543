#pragma once

#include <brimvale/server/server_config.h>

#include "game_server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace brimvale::server::testing {

// SHA-256 as 64 lower-case hex digits, computed with OpenSSL (not the server's code).
std::string sha256Hex(std::string_view text);
inline std::string tokenOf(std::string_view password) {
    return sha256Hex(password);
}

// The build's developer token, handed in by CMake.
std::string developerToken();

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Talks to a server over real HTTP on 127.0.0.1. A client bound to another loopback
// source address (127.0.0.2, ...) stands for another player's machine.
class TestClient {
public:
    explicit TestClient(int port, const std::string& sourceAddress = "127.0.0.1");

    // Sends the envelope with "action" and the developer token added; the reply envelope.
    nlohmann::json call(const std::string& action,
                        nlohmann::json fields = nlohmann::json::object());
    // Sends a body as it is; the reply envelope (an empty object when none could be read).
    nlohmann::json post(const std::string& body);
    httplib::Client& http() { return http_; }
    int port() const { return port_; }

private:
    int port_;
    httplib::Client http_;
};

// The stand-alone server's HTTP endpoint, run in this process, with its own database in a
// fresh folder.
class RunningServer {
public:
    explicit RunningServer(ServerConfig config = {});
    int port() const { return server_->port(); }
    TestClient client() const { return TestClient(port()); }
    std::string databasePath() const { return (dir_.path() / "players.sqlite").string(); }
    void stop() { server_->stop(); }

private:
    TempDir dir_;
    std::unique_ptr<GameServer> server_;
};

// A TCP connection from `sourceAddress` to the server on 127.0.0.1, for sending what no
// HTTP client would; -1 when it cannot connect.
int connectFrom(int port, const std::string& sourceAddress = "127.0.0.1");
// The bytes of a POST of `envelope` to the endpoint, as a client sends them.
std::string postRequestText(const nlohmann::json& envelope);
// Whether the server has closed its side of `fd`, waiting up to `wait` for it.
bool closedByServer(int fd, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

// A loopback address no other client of this test run has used yet: 127.0.x.y.
std::string freshSourceAddress();

// A registered account and the token it signs in with.
struct Account {
    std::string name;
    std::string token;
    nlohmann::json auth() const { return {{"playerName", name}, {"playerToken", token}}; }
};
// Registered from a fresh source address each, so that tests that need many accounts stay
// within the registrations allowed per address.
Account registerAccount(TestClient& client, const std::string& name,
                        const std::string& password = "password");

// A save record of the full size the game uploads: 188 keys, "Titles" and "FavPets"
// included, with `counter` stored under "SaveCounter".
nlohmann::json fullSaveRecord(std::int64_t counter);

// Envelope fields merged: {"a":1} + {"b":2}.
nlohmann::json merged(nlohmann::json base, const nlohmann::json& more);

} // namespace brimvale::server::testing
