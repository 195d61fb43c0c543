// Build settings, the endpoint rules and the player token.
#include "account/player_token.h"
#include "account/server_endpoint.h"
#include "account/server_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using account::ServerEndpoint;
using account::ServerSettings;

namespace {

// The token is a plain digest of the text, with no salt or other input, so the same password gives
// the same token on each machine. An empty password gets no special case: it still yields 64 hex
// digits.
TEST(PlayerToken, IsTheLowerCaseHexSha256OfTheUtf8Text) {
    EXPECT_EQ(account::playerToken("password"),
              "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8");
    EXPECT_EQ(account::playerToken(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Only non-ASCII text tells the encodings apart: "ä" is two bytes in UTF-8 but one in Latin-1,
    // so hashing any other encoding would give another digest here while the ASCII case still
    // passed.
    EXPECT_EQ(account::playerToken(QString::fromUtf8("pässwörd")),
              "46970bef70aced8123f0d5d094717e2a5cd412041e03b26376049fe65b2834a4");
}

TEST(ServerSettings, BuildValuesThenConfigFileThenEnvironment) {
    const ServerSettings build = ServerSettings::fromBuild();
    EXPECT_EQ(build.address, QStringLiteral(BRIMVALE_SERVER_URL));
    EXPECT_EQ(build.developerToken, QStringLiteral(BRIMVALE_DEV_TOKEN));

    QTemporaryDir dir;
    const QString ini = dir.filePath("server.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[server]\naddress=https://games.example.com\n");
    file.close();

    // One object is carried through all the layers, so each expectation builds on the calls before
    // it. A later source overwrites only the values it holds, which makes the order of the apply
    // calls the order of precedence.
    ServerSettings settings = build;
    settings.applyConfigFile(ini);
    EXPECT_EQ(settings.address, "https://games.example.com");
    EXPECT_EQ(settings.developerToken, build.developerToken) << "absent key keeps the build's";
    settings.applyConfigFile(dir.filePath("missing.ini"));
    EXPECT_EQ(settings.address, "https://games.example.com");

    // A default-constructed environment is empty rather than a copy of the process's own, so
    // variables set on the machine running the test cannot change the result.
    QProcessEnvironment env;
    env.insert("BRIMVALE_DEV_TOKEN", "TESTS-000000002");
    settings.applyEnvironment(env);
    EXPECT_EQ(settings.address, "https://games.example.com");
    EXPECT_EQ(settings.developerToken, "TESTS-000000002");
    env.insert("BRIMVALE_SERVER_URL", ""); // set but empty: the local server
    settings.applyEnvironment(env);
    EXPECT_EQ(settings.address, "");

    // Without BRIMVALE_CONFIG only the file name is checked, not the directory; with it, the
    // variable's value is the whole path.
    EXPECT_EQ(ServerSettings::configFilePath(env).endsWith("/server.ini"), true);
    env.insert("BRIMVALE_CONFIG", ini);
    EXPECT_EQ(ServerSettings::configFilePath(env), ini);
}

TEST(ServerEndpoint, HttpsEverywhereButLoopback) {
    const QString path = ServerEndpoint::kPath;
    struct Case {
        const char* address;
        QString url; // empty: refused
    };
    const Case cases[] = {
        {"https://games.example.com", "https://games.example.com" + path},
        {"games.example.com", "https://games.example.com" + path},
        {"games.example.com:8443", "https://games.example.com:8443" + path},
        {"https://games.example.com/other/path?q=1", "https://games.example.com" + path},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080" + path},
        {"http://localhost:9", "http://localhost:9" + path},
        {"http://[::1]:9", "http://[::1]:9" + path},
        {"http://games.example.com", ""},
        {"http://10.0.0.2:8080", ""},
        {"http://127.0.0.1.example.com", ""},
        {"ftp://games.example.com", ""},
        {"https://", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const ServerEndpoint endpoint = ServerEndpoint::fromAddress(c.address);
        EXPECT_EQ(endpoint.usable(), !c.url.isEmpty()) << c.address;
        if (endpoint.usable())
            EXPECT_EQ(endpoint.url.toString(), c.url) << c.address;
        else
            EXPECT_FALSE(endpoint.problem.isEmpty()) << c.address;
    }
}

} // namespace
