// Channels over real HTTP to the game server the game runs on 127.0.0.1.
#include "account/account_services.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "channel_listener.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using account::AccountServices;
using account::DataFolder;
using account::RequestChannel;
using account::ServerReply;
using account::ServerSettings;
using testing_support::ChannelListener;

namespace {

// The local server and the channels get this same developer token through the settings.
const QString kToken = QStringLiteral("TESTS-123456789");

// Gives every test its own data folder and its own running server, so accounts added in one test
// do not exist in the next.
class LocalServerTest : public ::testing::Test {
protected:
    // The order of the members matters: the data folder lies inside dir and the services use it.
    // Destruction runs backwards, so the services are gone before the temporary folder is deleted.
    QTemporaryDir dir;
    DataFolder data{dir.filePath("user data")};
    AccountServices services{ServerSettings{"", kToken}, data};
    QObject scene;

    // Sends on a fresh channel and waits for its one completion.
    ChannelListener::Completion call(const QString& action, const QJsonObject& fields = {}) {
        // The channel lives only for this call, so the reply has to be waited for here and handed
        // back by value.
        RequestChannel channel(services.server(), action, action, &scene);
        ChannelListener heard(channel);
        EXPECT_TRUE(channel.send(fields));
        EXPECT_TRUE(heard.waitFor(1)) << action.toStdString();
        // EXPECT_TRUE does not leave the function, so after a timeout this check keeps the code
        // from reading the first element of an empty list.
        return heard.completions.empty() ? ChannelListener::Completion{} : heard.completions[0];
    }
    // Requests carry a token made from the password, not the password itself. The same password
    // must give the same token each time, or a later call would not match the account that was
    // added.
    QJsonObject account(const QString& name, const QString& password) {
        return {{"playerName", name}, {"playerToken", account::playerToken(password)}};
    }
};

TEST_F(LocalServerTest,
       AnEmptyAddressStartsTheLocalServerOnLoopbackWithItsDatabaseInTheDataFolder) {
    // The port is known only once the server runs, so the expected address is put together from
    // the port it reports.
    ASSERT_TRUE(services.localServer().running()) << services.localServer().error().toStdString();
    EXPECT_GT(services.localServer().port(), 0);
    EXPECT_TRUE(services.server().usable());
    EXPECT_EQ(services.server().url().toString(), QString("http://127.0.0.1:%1%2")
                                                      .arg(services.localServer().port())
                                                      .arg(account::ServerEndpoint::kPath));
    // The folder "user data" was only a path until now, so the database in it also shows that the
    // folder gets created.
    EXPECT_TRUE(QFile::exists(data.filePath(AccountServices::kLocalDatabaseName)));

    const auto world = call("getWorld");
    ASSERT_TRUE(world.success) << world.message.toStdString();
    EXPECT_EQ(world.data["preferredVersion"], QJsonValue("Release 1.61"));
}

TEST_F(LocalServerTest, NewAccountSavesAndFetchesItsRecordUnchanged) {
    QJsonObject add = account("Ann", "password");
    add["playerEmail"] = "1";
    const auto added = call("addPlayer", add);
    ASSERT_TRUE(added.success) << added.message.toStdString();

    const auto empty = call("getPlayerRecords", account("Ann", "password"));
    ASSERT_TRUE(empty.success) << empty.message.toStdString();
    // In Qt a missing key is undefined and not null, so this also proves that the server sends the
    // key for an account with nothing saved.
    EXPECT_TRUE(empty.data["primaryRecord"].isNull());

    // Mixes a whole number, a fraction, a nested object and an array, so the comparison after the
    // fetch covers each kind of value on its way through the server.
    const QJsonObject record{{"Username", "Ann"},
                             {"Gold", 123456789},
                             {"Power", 4.5},
                             {"Titles", QJsonObject{{"Novice", 1}}},
                             {"FavPets", QJsonArray{"Cat", "Dog"}}};
    QJsonObject save = account("Ann", "password");
    save["primaryRecord"] = record;
    // A default QJsonValue is JSON null, so the other two records are sent explicitly as empty
    // rather than left out.
    save["secondaryRecord"] = QJsonValue();
    save["tertiaryRecord"] = QJsonValue();
    const auto saved = call("updatePlayerRecords", save);
    ASSERT_TRUE(saved.success) << saved.message.toStdString();

    const auto fetched = call("getPlayerRecords", account("Ann", "password"));
    ASSERT_TRUE(fetched.success);
    EXPECT_EQ(fetched.data["primaryRecord"], QJsonValue(record));

    // A refusal carries the server's own reason, not the fixed no-answer text.
    const auto refused = call("getPlayerRecords", account("Ann", "wrong"));
    EXPECT_FALSE(refused.success);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_NE(refused.message, ServerReply::kNoAnswerMessage);
}

TEST_F(LocalServerTest, TwoChannelsSentTogetherBothComplete) {
    RequestChannel world(services.server(), "GetTime", "getWorld", &scene);
    RequestChannel board(services.server(), "FetchLeaderboard", "getScoreboard", &scene);
    ChannelListener heardWorld(world);
    ChannelListener heardBoard(board);
    // Both requests go out before either reply is waited for. Each channel must get its own
    // answer, which the differing fields, month and players, tell apart.
    ASSERT_TRUE(world.send());
    ASSERT_TRUE(board.send({{"scoreboardOffset", 0}}));
    ASSERT_TRUE(heardWorld.waitFor(1));
    ASSERT_TRUE(heardBoard.waitFor(1));
    EXPECT_TRUE(heardWorld.completions[0].success);
    EXPECT_TRUE(heardWorld.completions[0].data["month"].isString());
    EXPECT_TRUE(heardBoard.completions[0].success);
    EXPECT_TRUE(heardBoard.completions[0].data["players"].isArray());
}

TEST(LocalServer, ThatCannotStartLeavesAConnectionWhoseRequestsFailWithTheFixedText) {
    QTemporaryDir dir;
    // A plain file stands where the data folder should be, so no folder or database can be created
    // there and the server cannot start.
    QFile blocker(dir.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AccountServices services(ServerSettings{"", kToken}, DataFolder(blocker.fileName()));
    EXPECT_FALSE(services.server().usable());
    EXPECT_FALSE(services.server().problem().isEmpty());

    QObject scene;
    RequestChannel world(services.server(), "GetTime", "getWorld", &scene);
    ChannelListener heard(world);
    // Sending still succeeds without a usable server. The failure arrives as an ordinary
    // completion, so callers handle it in the same place as a refusal.
    ASSERT_TRUE(world.send());
    ASSERT_TRUE(heard.waitFor(1));
    EXPECT_FALSE(heard.completions[0].success);
    EXPECT_EQ(heard.completions[0].message, ServerReply::kNoAnswerMessage);
}

TEST(LocalServer, AGivenAddressIsUsedAndNoLocalServerStarts) {
    QTemporaryDir dir;
    AccountServices remote(ServerSettings{"https://games.example.com", kToken},
                           DataFolder(dir.path()));
    EXPECT_FALSE(remote.localServer().running());
    EXPECT_EQ(remote.server().url().host(), "games.example.com");
    EXPECT_EQ(remote.server().developerToken(), kToken);

    // Over http only the host differs from the local server's address, which is usable:
    // unencrypted requests are accepted for the loopback address alone.
    AccountServices plain(ServerSettings{"http://games.example.com", kToken},
                          DataFolder(dir.path()));
    EXPECT_FALSE(plain.server().usable()) << "plain HTTP off this machine is refused";
}

} // namespace
