#pragma once

#include <brimvale/server/embedded_server.h>
#include <brimvale/server/server_config.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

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

// Talks to a server over real HTTP on 127.0.0.1.
class TestClient {
public:
    explicit TestClient(int port);

    // Sends the envelope with "action" and the developer token added; the reply envelope.
    nlohmann::json call(const std::string& action,
                        nlohmann::json fields = nlohmann::json::object());
    // Sends a body as it is; the reply envelope (an empty object when none could be read).
    nlohmann::json post(const std::string& body);
    httplib::Client& http() { return http_; }

private:
    httplib::Client http_;
};

// An embedded server with its own database in a fresh folder.
class RunningServer {
public:
    explicit RunningServer(ServerConfig config = {});
    int port() const { return server_.port(); }
    TestClient client() const { return TestClient(port()); }
    std::string databasePath() const { return (dir_.path() / "players.sqlite").string(); }
    void stop() { server_.stop(); }

private:
    TempDir dir_;
    EmbeddedServer server_;
};

// A registered account and the token it signs in with.
struct Account {
    std::string name;
    std::string token;
    nlohmann::json auth() const { return {{"playerName", name}, {"playerToken", token}}; }
};
Account registerAccount(TestClient& client, const std::string& name,
                        const std::string& password = "password");

// A save record of the full size the game uploads: 188 keys, "Titles" and "FavPets"
// included, with `counter` stored under "SaveCounter".
nlohmann::json fullSaveRecord(std::int64_t counter);

// Envelope fields merged: {"a":1} + {"b":2}.
nlohmann::json merged(nlohmann::json base, const nlohmann::json& more);

} // namespace brimvale::server::testing
