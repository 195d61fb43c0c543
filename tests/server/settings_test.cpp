// Settings from file and flags, the loopback rule, HTTPS, and the login limiter's clock.
#include "game_server.h"
#include "login_limiter.h"
#include "server_settings.h"
#include "support/server_harness.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace brimvale::server;
using namespace brimvale::server::testing;
using nlohmann::json;

namespace {

std::string writeFile(const TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = (dir.path() / name).string();
    std::ofstream(path) << text;
    return path;
}

TEST(ServerSettings, FlagsOverrideTheConfigFileWhateverTheirOrder) {
    TempDir dir;
    const auto file = writeFile(dir, "server.json",
                                json({{"port", 8443},
                                      {"bindAddress", "0.0.0.0"},
                                      {"databasePath", "/srv/brimvale.sqlite"},
                                      {"developerToken", "ABCDE-123456789"},
                                      {"greetingMessage", "Hi"},
                                      {"tlsCertificate", "/etc/cert.pem"},
                                      {"tlsPrivateKey", "/etc/key.pem"},
                                      {"maxConnectionsPerAddress", 8},
                                      {"idleTimeoutSeconds", 2},
                                      {"registrationsPerAddress", 2}})
                                    .dump());
    const auto parsed = parseCommandLine(
        {"--port=9000", "--config", file, "--month", "May", "--minimum-version", "Emergency",
         "--registrations-per-address", "0", "--request-timeout-seconds=4"});
    ASSERT_EQ(parsed.error, "");
    const auto& config = parsed.config;
    EXPECT_EQ(config.port, 9000);
    EXPECT_EQ(config.bindAddress, "0.0.0.0");
    EXPECT_EQ(config.databasePath, "/srv/brimvale.sqlite");
    EXPECT_EQ(config.developerToken, "ABCDE-123456789");
    EXPECT_EQ(config.greetingMessage, "Hi");
    EXPECT_EQ(config.month, "May");
    EXPECT_EQ(config.minimumVersion, "Emergency");
    EXPECT_EQ(config.preferredVersion, "Release 1.61");
    EXPECT_EQ(config.tlsCertificate, "/etc/cert.pem");
    EXPECT_EQ(config.tlsPrivateKey, "/etc/key.pem");
    EXPECT_EQ(config.maxConnectionsPerAddress, 8);
    EXPECT_EQ(config.registrationsPerAddress, 0);
    EXPECT_EQ(config.idleTimeoutSeconds, 2);
    EXPECT_EQ(config.requestTimeoutSeconds, 4);
}

TEST(ServerSettings, BadSettingsAreReportedByName) {
    TempDir dir;
    const struct {
        std::vector<std::string> arguments;
        std::string mentions;
    } cases[] = {
        {{"--port", "70000"}, "--port"},
        {{"--max-connections-per-address", "0"}, "--max-connections-per-address"},
        {{"--idle-timeout-seconds", "0"}, "--idle-timeout-seconds"},
        {{"--config", writeFile(dir, "whole.json", R"({"requestTimeoutSeconds": 1.5})")},
         "requestTimeoutSeconds"},
        {{"--config", writeFile(dir, "cap.json", R"({"registrationsPerAddress": -1})")},
         "registrationsPerAddress"},
        {{"--colour", "red"}, "--colour"},
        {{"--bind"}, "--bind"},
        {{"--config", writeFile(dir, "typo.json", R"({"developerTokn": "x"})")}, "developerTokn"},
        {{"--config", writeFile(dir, "port.json", R"({"port": "80"})")}, "port"},
        {{"--config", writeFile(dir, "broken.json", "{")}, "JSON"},
        {{"--config", (dir.path() / "missing.json").string()}, "missing.json"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments);
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos)
            << c.mentions << ": " << parsed.error;
    }
    EXPECT_TRUE(parseCommandLine({"--help"}).showHelp);
}

TEST(ServerSettings, ServerRefusesUnsafeOrIncompleteConfigs) {
    TempDir dir;
    ServerConfig base;
    base.developerToken = developerToken();
    base.databasePath = (dir.path() / "db.sqlite").string();
    const struct {
        std::function<void(ServerConfig&)> change;
        std::string mentions;
    } cases[] = {
        {[](ServerConfig& c) { c.bindAddress = "0.0.0.0"; }, "loopback"},
        {[](ServerConfig& c) { c.bindAddress = "192.168.1.2"; }, "loopback"},
        {[](ServerConfig& c) { c.developerToken.clear(); }, "developer token"},
        {[](ServerConfig& c) { c.requestTimeoutSeconds = 0; }, "requestTimeoutSeconds"},
        {[](ServerConfig& c) { c.tlsCertificate = "cert.pem"; }, "both"},
        {[](ServerConfig& c) {
             c.tlsCertificate = "/nonexistent/cert.pem";
             c.tlsPrivateKey = "/nonexistent/key.pem";
         },
         "TLS"},
        {[&](ServerConfig& c) { c.databasePath = (dir.path() / "no" / "such" / "db").string(); },
         "database"},
    };
    for (const auto& c : cases) {
        ServerConfig config = base;
        c.change(config);
        GameServer server(config);
        EXPECT_FALSE(server.start());
        EXPECT_NE(server.error().find(c.mentions), std::string::npos) << server.error();
    }
    for (const char* loopback : {"127.0.0.1", "127.8.9.10", "::1", "localhost"})
        EXPECT_TRUE(isLoopbackAddress(loopback)) << loopback;
}

// A self-signed certificate for 127.0.0.1, made here so that no key ships with the tests.
void makeCertificate(const std::string& certPath, const std::string& keyPath, bool rsa = false) {
    EVP_PKEY* key = rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    X509_sign(cert, key, EVP_sha256());
    FILE* certFile = std::fopen(certPath.c_str(), "w");
    PEM_write_X509(certFile, cert);
    std::fclose(certFile);
    FILE* keyFile = std::fopen(keyPath.c_str(), "w");
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// An HTTPS config with a fresh certificate in `dir`.
ServerConfig httpsConfig(const TempDir& dir, bool rsa = false) {
    ServerConfig config;
    config.developerToken = developerToken();
    config.databasePath = (dir.path() / "db.sqlite").string();
    config.tlsCertificate = (dir.path() / "cert.pem").string();
    config.tlsPrivateKey = (dir.path() / "key.pem").string();
    makeCertificate(config.tlsCertificate, config.tlsPrivateKey, rsa);
    return config;
}

TEST(ServerSettings, ServesHttpsWithACertificate) {
    TempDir dir;
    const ServerConfig config = httpsConfig(dir);
    GameServer server(config);
    ASSERT_TRUE(server.start()) << server.error();

    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(config.tlsCertificate.c_str());
    client.enable_server_certificate_verification(true);
    const json request = {{"action", "getWorld"}, {"developerToken", developerToken()}};
    const auto result =
        client.Post("/projects/toviks-server/execute.php", request.dump(), "application/json");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(json::parse(result->body)["success"], true);

    httplib::Client plain("127.0.0.1", server.port());
    EXPECT_FALSE(
        plain.Post("/projects/toviks-server/execute.php", request.dump(), "application/json"))
        << "no plain HTTP beside HTTPS";
}

// Whether a client that offers only `version` (and, for TLS 1.2, only `ciphers`) gets
// through the handshake.
bool handshakes(int port, int version, const char* ciphers = nullptr) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_security_level(context, 0); // let the client offer what the server must refuse
    SSL_CTX_set_min_proto_version(context, version);
    SSL_CTX_set_max_proto_version(context, version);
    if (ciphers) SSL_CTX_set_cipher_list(context, ciphers);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool done = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, fd);
        done = SSL_connect(ssl) == 1;
        SSL_free(ssl);
    }
    ::close(fd);
    SSL_CTX_free(context);
    return done;
}

TEST(ServerSettings, HttpsOffersTls13AndForwardSecretAeadSuitesOfTls12Only) {
    TempDir dir;
    GameServer server(httpsConfig(dir, true));
    ASSERT_TRUE(server.start()) << server.error();
    const struct {
        int version;
        const char* ciphers;
        bool accepted;
    } cases[] = {
        {TLS1_3_VERSION, nullptr, true},
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
        {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false}, // CBC
        {TLS1_2_VERSION, "ECDHE-RSA-AES256-SHA384", false},
        {TLS1_2_VERSION, "AES128-SHA", false}, // no forward secrecy
        {TLS1_2_VERSION, "AES256-GCM-SHA384", false},
        {TLS1_2_VERSION, "DHE-RSA-AES128-GCM-SHA256", false},
        {TLS1_1_VERSION, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handshakes(server.port(), c.version, c.ciphers), c.accepted)
            << std::hex << c.version << " " << (c.ciphers ? c.ciphers : "");
}

TEST(LoginLimiter, HoldsOffTheGuessingAddressForLongerAfterEachFailure) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginLimiter limiter(5, [&] { return now; });
    using std::chrono::seconds;
    for (int i = 0; i < 5; ++i)
        limiter.recordFailure("bob", "10.0.0.1");
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(0));
    limiter.recordFailure("bob", "10.0.0.1");
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(30));
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.2").seconds, seconds(0)) << "the owner elsewhere";
    now += seconds(12);
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(18));
    now += seconds(18);
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(0));
    limiter.recordFailure("bob", "10.0.0.1");
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(60));
    EXPECT_EQ(limiter.waitFor("alice", "10.0.0.1").seconds, seconds(0));

    now += std::chrono::minutes(2);
    limiter.recordSuccess("bob", "10.0.0.1");
    limiter.recordFailure("bob", "10.0.0.1");
    EXPECT_EQ(limiter.waitFor("bob", "10.0.0.1").seconds, seconds(0));
    // Old failures are forgotten after a quarter of an hour.
    for (int i = 0; i < 4; ++i)
        limiter.recordFailure("carol", "10.0.0.3");
    now += std::chrono::minutes(16);
    limiter.recordFailure("carol", "10.0.0.3");
    limiter.recordFailure("carol", "10.0.0.3");
    EXPECT_EQ(limiter.waitFor("carol", "10.0.0.3").seconds, seconds(0));
}

TEST(LoginLimiter, RegistrationsPerAddressWithinTheWindow) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    LoginLimiter limiter(5, [&] { return now; });
    using std::chrono::seconds;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(limiter.registrationWait("10.0.0.1"), seconds(0));
        now += seconds(10);
    }
    EXPECT_EQ(limiter.registrationWait("10.0.0.1"), seconds(600 - 50));
    EXPECT_EQ(limiter.registrationWait("10.0.0.2"), seconds(0));
    now += seconds(550);
    EXPECT_EQ(limiter.registrationWait("10.0.0.1"), seconds(0)) << "the first has left the window";
    EXPECT_EQ(LoginLimiter(0).registrationWait("10.0.0.1"), seconds(0));
}

} // namespace
