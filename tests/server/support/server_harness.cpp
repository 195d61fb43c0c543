/*
 * Supplies what the server tests share: an in-process server on a temporary database, HTTP clients
 * that can come from different loopback addresses, raw sockets for requests a client library would
 * not send, and ready-made accounts and records. TestClient::call() completes an envelope and
 * passes it to post(), which turns a lost or unreadable answer into a test failure plus an empty
 * object, so callers can go on reading fields. registerAccount() builds on both, with a new source
 * address for each registration.
 */
#include "server_harness.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace brimvale::server::testing {

namespace {
constexpr const char* kEndpoint = "/projects/toviks-server/execute.php";
}

std::string sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two hex digits and the terminating NUL that snprintf writes; "%02x" keeps the leading zero,
    // so byte 10 becomes "0a".
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string developerToken() {
    return BRIMVALE_TEST_DEV_TOKEN;
}

TempDir::TempDir() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("brimvale-server-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal through its argument rather than throwing,
    // which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestClient::TestClient(int port, const std::string& sourceAddress)
    : port_(port), http_("127.0.0.1", port) {
    http_.set_interface(sourceAddress);
    // Successive calls can reuse one connection.
    http_.set_keep_alive(true);
    http_.set_tcp_nodelay(true);
    http_.set_read_timeout(30, 0);
    http_.set_write_timeout(30, 0);
}

// Both added keys overwrite fields of the same name, so a request with a wrong or absent token has
// to go through post().
nlohmann::json TestClient::call(const std::string& action, nlohmann::json fields) {
    fields["action"] = action;
    fields["developerToken"] = developerToken();
    return post(fields.dump());
}

nlohmann::json TestClient::post(const std::string& body) {
    const auto result = http_.Post(kEndpoint, body, "application/json");
    if (!result) {
        ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
        return nlohmann::json::object();
    }
    // With exceptions turned off, malformed input gives a discarded value, which is checked below.
    auto reply = nlohmann::json::parse(result->body, nullptr, false);
    if (reply.is_discarded()) {
        ADD_FAILURE() << "answer is not JSON: " << result->body;
        return nlohmann::json::object();
    }
    return reply;
}

// The path and token given in config are replaced. dir_ is declared before server_, so the folder
// exists before the server starts and is removed only after the server has been destroyed.
RunningServer::RunningServer(ServerConfig config) {
    config.databasePath = databasePath();
    config.developerToken = developerToken();
    server_ = std::make_unique<GameServer>(config);
    if (!server_->start()) throw std::runtime_error("server did not start: " + server_->error());
}

// On success the caller owns the descriptor and must close it. The source port stays 0, which lets
// the system pick a free one.
int connectFrom(int port, const std::string& sourceAddress) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, sourceAddress.c_str(), &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0)
        return fd;
    ::close(fd);
    return -1;
}

// The length counts the bytes of the dumped body, and "Connection: close" asks the server to hang
// up after its reply.
std::string postRequestText(const nlohmann::json& envelope) {
    const std::string body = envelope.dump();
    return std::string("POST ") + kEndpoint +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Connection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

bool closedByServer(int fd, std::chrono::milliseconds wait) {
    // POLLRDHUP reports that the peer has shut down its sending side even while unread data is
    // waiting. POLLHUP and POLLERR are reported without being requested.
    pollfd watched{fd, POLLRDHUP, 0};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0 &&
           (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

std::string freshSourceAddress() {
    static std::atomic<int> next{0};
    const int n = next++;
    // 127.0.0.1 is the default client's; 127.1.x.y onwards is left to the tests' own players.
    return "127.0." + std::to_string(1 + n / 250) + "." + std::to_string(2 + n % 250);
}

// Only the port is taken from the client passed in. A refused registration is recorded as a
// failure, but the account is still returned.
Account registerAccount(TestClient& from, const std::string& name, const std::string& password) {
    Account account{name, tokenOf(password)};
    TestClient client(from.port(), freshSourceAddress());
    const auto reply = client.call(
        "addPlayer", {{"playerName", name}, {"playerToken", account.token}, {"playerEmail", "1"}});
    EXPECT_EQ(reply.value("success", false), true) << name << ": " << reply.dump();
    return account;
}

nlohmann::json fullSaveRecord(std::int64_t counter) {
    nlohmann::json record = nlohmann::json::object();
    const char* slots[] = {"Helmet", "Chest", "Legs",     "Gloves", "Boots",
                           "Cape",   "Ring",  "Necklace", "Sword",  "Shield"};
    for (const char* slot : slots)
        record[slot] = 16777216;
    nlohmann::json titles = nlohmann::json::object();
    for (int i = 0; i < 56; ++i)
        titles["Title" + std::to_string(i)] = i % 2;
    record["Titles"] = titles;
    record["FavPets"] = {"Corgi", "Wolf", "", "Owl"};
    record["Username"] = "Tester";
    record["ActiveMount"] = "Omen";
    record["Gold"] = 123456789012.0;
    record["Multiplier"] = 1.75;
    record["SaveCounter"] = counter;
    // Seventeen keys are set by now, so the filler runs from Field17 to Field187. The size is read
    // before the new key is inserted, which makes Field17 hold 17 * 1000003 = 17000051.
    while (record.size() < 188)
        record["Field" + std::to_string(record.size())] =
            static_cast<std::int64_t>(record.size()) * 1000003;
    return record;
}

// On a shared key the value from more wins. base is a copy, so the caller's object stays as it
// was.
nlohmann::json merged(nlohmann::json base, const nlohmann::json& more) {
    base.update(more);
    return base;
}

} // namespace brimvale::server::testing
