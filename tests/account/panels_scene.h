/*
 * Runs the real game server inside the test process and a main scene signed in to one of its
 * accounts. A test creates the account with addPlayer() first, since start() creates none, and
 * start() then fills the account store, builds the scene and connects upload and panels. From
 * there frames() moves the game's time, while waitFor() and answered() let replies arrive with
 * that time standing still. Direct requests such as signsIn() go through call() on the same
 * connection the scene uses.
 */
#pragma once

#include "account/account_panels.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "account/save_upload.h"
#include "account/server_connection.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/rich_label.h"
#include "engine/timer.h"
#include "scene/main_scene.h"
#include "scripted_rng.h"
#include "test_scene.h"

#include <brimvale/server/embedded_server.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace testing_support {

// The real game server on 127.0.0.1 with a world record of the test's choosing, and a
// main scene signed in to one of its accounts with the account's panels connected.
class PanelsScene {
public:
    static inline const QString kToken = QStringLiteral("TESTS-123456789");

    explicit PanelsScene(brimvale::server::ServerConfig config = {}) {
        // The path and the token are set over whatever the caller passed, so a test fills in just
        // the world fields it cares about and gets a database of its own.
        config.databasePath = dir.filePath(QStringLiteral("server.sqlite")).toStdString();
        config.developerToken = kToken.toStdString();
        // ASSERT cannot be used in a constructor because it returns, so a failed start is recorded
        // and construction goes on.
        EXPECT_TRUE(server_.start(config)) << server_.lastError();
        connection = std::make_unique<account::ServerConnection>(
            account::ServerEndpoint::fromAddress(
                QStringLiteral("http://127.0.0.1:%1").arg(server_.port())),
            kToken);
        // Draws that no test has scripted get this fixed value, so the scene can start without a
        // script.
        rng.fallBackTo(20260101);
    }
    ~PanelsScene() {
        // The scene and its panels hold references to the connection, so they go first. The store,
        // loop, random source, clock and platform are members and outlast both, as members are
        // destroyed after this body.
        root_.reset();
        connection.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<account::ServerConnection> connection;
    account::SaveManager saves{account::DataFolder(dir.filePath(QStringLiteral("user data")))};
    engine::FrameLoop loop;
    ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    int logOuts = 0;
    int forcedLogOuts = 0;

    // One action straight to the server; its reply.
    struct Reply {
        bool success = false;
        QString message;
        QJsonObject data;
    };
    Reply call(const QString& action, const QJsonObject& fields) {
        // Declared before the channel so that it is destroyed after it. In the other order the
        // owner would try to delete a child that lives on the stack.
        QObject owner;
        account::RequestChannel channel(*connection, action, action, &owner);
        // Kept optional so that a refused request, which is an answer, can be told from no answer
        // yet.
        std::optional<Reply> reply;
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [&](bool success, const QString& message, const QJsonValue& data) {
                             reply = Reply{success, message, data.toObject()};
                         });
        channel.send(fields);
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 5000))
            << action.toStdString();
        // After a timeout the default Reply has success false, so callers see it as a refusal,
        // next to the failure recorded above.
        return reply.value_or(Reply{});
    }
    // A player on the board with this power, title and ascension count.
    void addPlayer(const QString& name, const QString& password, qint64 score = 0,
                   const QString& title = QString(), qint64 ascensions = 0) {
        const QString token = account::playerToken(password);
        ASSERT_TRUE(
            call("addPlayer", {{"playerName", name}, {"playerToken", token}, {"playerEmail", "1"}})
                .success);
        // Creating an account sets no title or score, so a second request brings them in under the
        // same name and token.
        ASSERT_TRUE(call("updatePlayerDetails", {{"playerName", name},
                                                 {"playerToken", token},
                                                 {"playerEmail", "1"},
                                                 {"playerTitle", title},
                                                 {"playerScore", score},
                                                 {"playerAscensions", ascensions}})
                        .success);
    }
    bool signsIn(const QString& name, const QString& password) {
        return call("getPlayerRecords",
                    {{"playerName", name}, {"playerToken", account::playerToken(password)}})
            .success;
    }

    // Signs in as `name` the way the login screen leaves the account store, and starts the
    // main scene on a new player's record. The start's upload is answered before this returns.
    void start(const QString& name, const QString& password,
               const QString& preferredVersion = QStringLiteral("Release 1.61")) {
        saves.Username = name;
        saves.Password = account::playerToken(password);
        saves.Email = QStringLiteral("1");
        saves.ActiveTitle = QStringLiteral("[color=white]The Traveller[/color]");
        saves.ServerTime = QJsonObject{{"preferredVersion", preferredVersion}};
        QJsonObject record = account::newPlayerRecord();
        record[QStringLiteral("Username")] = name;
        saves.FetchedData = record;
        root_ = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        // Connected before _ready(), because the start itself already triggers an upload.
        upload_ = &account::connectAccount(*root_, saves, *connection);
        root_->_ready();
        account::connectAccountPanels(*root_, *upload_, *connection,
                                      {[this] { ++logOuts; }, [this] { ++forcedLogOuts; },
                                       QStringLiteral("https://store.example/brimvale")});
        // waitFor() does not advance the game, so CurrentlySaving may still be set when the reply
        // is in. The banner text serves as the second sign that the upload was answered, and the
        // frames that follow let the flag drop.
        ASSERT_TRUE(waitFor([&] { return root_->CurrentlySaving == 0 || savedOnce(); }));
        frames(70);
        ASSERT_EQ(root_->CurrentlySaving, 0) << "the start's upload has ended";
    }

    core::GameManager& root() { return *root_; }
    account::SaveUpload& upload() { return *upload_; }
    template <class T> T& find(const QString& path) {
        T* found = root_->find<T>(path);
        // Throwing allows a plain reference as the result, and GoogleTest reports the exception as
        // a failure of the running test.
        if (!found) throw std::runtime_error("nothing at " + path.toStdString());
        return *found;
    }

    void frames(int n) {
        // Frames go one by one with events handled in between, so a reply can take effect between
        // two frames instead of after the last.
        for (int i = 0; i < n; ++i) {
            loop.advance(1);
            QCoreApplication::processEvents();
        }
    }
    // Waits for replies without moving the game's time.
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
    // Waits until the channel is free again, its reply handled.
    static bool answered(account::RequestChannel& channel) {
        return waitFor([&] { return !channel.busy(); });
    }

private:
    bool savedOnce() {
        return upload_->bannerText().text() == QStringLiteral("[center]Saved Game");
    }

    brimvale::server::EmbeddedServer server_;
    std::unique_ptr<core::GameManager> root_;
    // Not owned; it belongs to what connectAccount() set up. It is null until start() has run, so
    // upload() must not be called earlier.
    account::SaveUpload* upload_ = nullptr;
};

} // namespace testing_support
