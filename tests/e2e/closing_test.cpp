// Leaving the game keeps what was played: closing the window or stopping the process saves
// first, over real HTTP to the local server, and a start after it finds the game as it was.
// A dead server or a second close never keeps the game from quitting.
#include "account/account_services.h"
#include "account/login_handler.h"
#include "account/player_token.h"
#include "account/profile.h"
#include "account/request_channel.h"
#include "account/save_record.h"
#include "account/save_upload.h"
#include "app/app_host.h"
#include "app/game_closer.h"
#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/line_edit.h"
#include "engine/platform.h"
#include "engine/rich_label.h"
#include "fake_http_server.h"
#include "scripted_rng.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>

namespace {

const QString kToken = QStringLiteral("TESTS-123456789");

// One run of the game on a data folder: the window, the account side and the closer, whose
// quit is counted instead of ending the test.
class Game {
public:
    explicit Game(const QString& dataFolder, const QString& serverAddress = QString())
        : accounts{account::ServerSettings{serverAddress, kToken},
                   account::DataFolder(dataFolder)} {
        rng.fallBackTo(20260101);
        host.scenes().switchTo(QStringLiteral("login"));
        EXPECT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        closer.watch(window);
    }

    account::AccountServices accounts;
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}, &accounts};
    int quits = 0;
    app::GameCloser closer{host, [this] { ++quits; }};
    QQuickWindow* window = nullptr;

    core::GameManager* game() { return qobject_cast<core::GameManager*>(host.scenes().root()); }
    account::LoginHandler* login() {
        return qobject_cast<account::LoginHandler*>(host.scenes().root());
    }
    // Frames run while the replies come in, as in the game.
    bool until(const std::function<bool()>& done, int ms = 10000) {
        return QTest::qWaitFor(
            [&] {
                loop.advance(1);
                return done();
            },
            ms);
    }
    bool call(const QString& action, const QJsonObject& fields, QJsonObject* data = nullptr) {
        QObject owner;
        account::RequestChannel channel(accounts.server(), action, action, &owner);
        std::optional<bool> ok;
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [&](bool success, const QString&, const QJsonValue& d) {
                             ok = success;
                             if (data) *data = d.toObject();
                         });
        channel.send(fields);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ok.has_value(); }, 5000));
        return ok.value_or(false);
    }
    // A new account on the game's server.
    bool signUp(const QString& name, const QString& password) {
        return call("addPlayer", {{"playerName", name},
                                  {"playerToken", account::playerToken(password)},
                                  {"playerEmail", "ann@example.org"}});
    }
    // Signs in through the login screen and waits for the main scene's start-up save.
    // An empty name signs in from the remembered login the screen filled in.
    void signIn(const QString& name, const QString& password, bool remember = false) {
        ASSERT_TRUE(login());
        ASSERT_TRUE(until([&] { return !login()->ContactingServer().visible(); }));
        if (!name.isEmpty()) {
            login()->LoginUsername().setText(name);
            login()->LoginPassword().setText(password);
        }
        login()->RememberDetails().setChecked(remember || name.isEmpty());
        login()->find<engine::Button>("LoginWindow/Login/SigninButton")->press();
        ASSERT_TRUE(until([&] { return game() && game()->Loading == 1; }))
            << (login() ? login()->ErrorCode().text().toStdString() : "");
        ASSERT_TRUE(until([&] { return game()->CurrentlySaving == 0; }));
    }
    // The main scene of an account, as the login screen leaves the account store.
    void startSignedIn(const QString& name) {
        account::SaveManager& saves = accounts.saveManager();
        saves.Username = name;
        saves.Password = account::playerToken("pw");
        saves.FetchedData = account::newPlayerRecord();
        saves.FetchedData["Username"] = name;
        ASSERT_TRUE(host.scenes().switchTo("main"));
        ASSERT_TRUE(game());
    }
};

TEST(Closing, ASigtermSavesWhatWasPlayedAndTheNextStartHasIt) {
    QTemporaryDir dir;
    const QString data = dir.filePath("user data");
    {
        Game first(data);
        ASSERT_TRUE(first.signUp("Ann", "pw"));
        ASSERT_NO_FATAL_FAILURE(first.signIn("Ann", "pw"));
        first.game()->Gold = 980;
        first.closer.watchSignals();
        std::raise(SIGTERM);
        ASSERT_TRUE(first.until([&] { return first.quits > 0; }));
        EXPECT_EQ(first.quits, 1);
        QJsonObject stored;
        ASSERT_TRUE(first.call("getPlayerRecords",
                               {{"playerName", "Ann"}, {"playerToken", account::playerToken("pw")}},
                               &stored));
        EXPECT_EQ(stored["primaryRecord"].toObject()["Gold"].toInteger(), 980);
    }
    Game again(data);
    ASSERT_NO_FATAL_FAILURE(again.signIn("Ann", "pw"));
    EXPECT_EQ(again.game()->Gold, 980);
}

TEST(Closing, TheNextStartSignsInFromTheRememberedLoginAfterANewPasswordAndName) {
    QTemporaryDir dir;
    const QString data = dir.filePath("user data");
    {
        Game first(data);
        ASSERT_TRUE(first.signUp("Ann", "pw"));
        ASSERT_NO_FATAL_FAILURE(first.signIn("Ann", "pw", true));
        core::GameManager& g = *first.game();
        auto* profile = g.find<account::Profile>("Canvas/Profile");
        ASSERT_TRUE(profile);
        profile->PasswordButton->click();
        profile->OldPassword->setText("pw");
        profile->DialogNewPassword->setText("fresh");
        profile->DialogConfirmNewPassword->setText("fresh");
        profile->NewPasswordButton->click();
        ASSERT_TRUE(first.until([&] { return !profile->changePassword2Channel()->busy(); }));
        profile->UsernameButton->click();
        profile->NewUsername->setText("Annabel");
        profile->NewUsernameButton->click();
        ASSERT_TRUE(first.until([&] { return !profile->changeUsernameChannel()->busy(); }));
        ASSERT_EQ(g.Username, "Annabel");
        g.Gold = 64;
        first.closer.requestClose();
        ASSERT_TRUE(first.until([&] { return first.quits > 0; }));
    }
    Game again(data);
    ASSERT_TRUE(again.login());
    ASSERT_TRUE(again.until([&] { return !again.login()->ContactingServer().visible(); }));
    EXPECT_EQ(again.login()->LoginUsername().text(), "Annabel");
    ASSERT_NO_FATAL_FAILURE(again.signIn(QString(), QString()));
    EXPECT_EQ(again.game()->Username, "Annabel");
    EXPECT_EQ(again.game()->Gold, 64);
}

TEST(Closing, TheWindowStaysWhileItSavesAndASecondCloseQuitsAtOnce) {
    QTemporaryDir dir;
    Game g(dir.filePath("user data"));
    ASSERT_TRUE(g.window);
    ASSERT_TRUE(g.signUp("Ann", "pw"));
    ASSERT_NO_FATAL_FAILURE(g.signIn("Ann", "pw"));
    g.game()->Gold = 77;
    g.window->close();
    EXPECT_TRUE(g.closer.closing());
    EXPECT_EQ(g.quits, 0) << "not before the save is in";
    EXPECT_TRUE(g.game()->saveUpload()->SaveFile().busy());
    g.window->close();
    EXPECT_EQ(g.quits, 1);
    QTest::qWait(100);
    EXPECT_EQ(g.quits, 1) << "the save's answer quits nothing more";
}

TEST(Closing, OnTheLoginScreenTheGameQuitsAtOnce) {
    QTemporaryDir dir;
    Game g(dir.filePath("user data"));
    g.closer.requestClose();
    EXPECT_EQ(g.quits, 1);
}

TEST(Closing, WithTheServerGoneTheCloseEndsAfterTheBoundedWait) {
    // A server that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTemporaryDir dir;
    Game g(dir.filePath("user data"),
           QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    ASSERT_NO_FATAL_FAILURE(g.startSignedIn("Ann"));
    ASSERT_TRUE(g.until([&] { return g.game()->saveUpload()->SaveFile().busy(); }));
    g.game()->Gold = 5;
    g.closer.requestClose();
    EXPECT_EQ(g.quits, 0);
    ASSERT_TRUE(g.until([&] { return g.quits > 0; }, 4 * app::GameCloser::kSaveWaitMs));
    EXPECT_TRUE(g.game()->saveUpload()->SaveFile().busy()) << "the bound ended it, not an answer";
}

// The server stores the record in flight but refuses its details: the close's own record
// still goes out at that record's answer, and the close ends with its answer.
TEST(Closing, ARefusedScoreDoesNotHoldBackTheClosesRecord) {
    const QByteArray ok = R"({"success":true,"message":"Done.","data":null})";
    const QByteArray refused = R"({"success":false,"message":"Refused","data":null})";
    testing_support::FakeHttpServer fake;
    QTemporaryDir dir;
    Game g(dir.filePath("user data"), fake.address());
    // The n-th request of an action, once it has come.
    const auto nth = [&](const char* action, int n) {
        for (int i = 0, seen = 0; i < fake.count(); ++i)
            if (fake.request(i).json()["action"] == QLatin1String(action) && seen++ == n) return i;
        return -1;
    };
    const auto await = [&](const char* action, int n) {
        int index = -1;
        EXPECT_TRUE(g.until([&] { return (index = nth(action, n)) >= 0; }, 2000)) << action;
        return index;
    };
    ASSERT_NO_FATAL_FAILURE(g.startSignedIn("Ann"));
    const int loadSave = await("updatePlayerRecords", 0);
    ASSERT_GE(loadSave, 0);
    g.game()->Gold = 5;
    QElapsedTimer sinceClose;
    sinceClose.start();
    g.closer.requestClose();
    fake.answer(loadSave, 200, ok);
    const int details = await("updatePlayerDetails", 0);
    ASSERT_GE(details, 0);
    fake.answer(details, 200, refused);
    const int closing = await("updatePlayerRecords", 1);
    ASSERT_GE(closing, 0);
    EXPECT_EQ(fake.request(closing).json()["primaryRecord"].toObject()["Gold"], 5);
    EXPECT_EQ(g.quits, 0) << "not before its record is in";
    fake.answer(closing, 200, ok);
    ASSERT_TRUE(g.until([&] { return g.quits > 0; }));
    EXPECT_LT(sinceClose.elapsed(), app::GameCloser::kSaveWaitMs) << "ended by the answer";
}

// A log-out in the second between the stored ascension and its reload: the server has the
// ascension, so the player leaves at once, and the reload's timer, coming before the scene
// is gone, brings back no main scene of the account just signed out.
TEST(Closing, ALogOutBeforeTheAscensionsReloadEndsOnTheLoginScreen) {
    testing_support::FakeHttpServer fake;
    fake.onRequest = [&fake](int i) {
        fake.answer(i, 200, R"({"success":true,"message":"Done.","data":null})");
    };
    QTemporaryDir dir;
    Game g(dir.filePath("user data"), fake.address());
    ASSERT_NO_FATAL_FAILURE(g.startSignedIn("Ann"));
    core::GameManager* game = g.game();
    account::SaveUpload& upload = *game->saveUpload();
    ASSERT_TRUE(g.until([&] { return game->CurrentlySaving == 0; }));
    game->AscendSave();
    ASSERT_TRUE(g.until([&] { return upload.bannerText().text() == "[center]Ascended"; }));

    auto* logout = game->find<engine::Button>("Canvas/Profile/LogoutButton");
    ASSERT_TRUE(logout);
    logout->press();
    g.loop.advance(60); // the reload's frame comes before the log-out is carried out
    QTest::qWait(100);
    EXPECT_EQ(g.host.scenes().scene(), "login");
    EXPECT_FALSE(g.game());
    EXPECT_TRUE(g.accounts.saveManager().Username.isEmpty());
}

// The game binary itself, offscreen: SIGTERM at the login screen ends it at once and cleanly.
TEST(Closing, TheGameProcessEndsCleanlyOnSigterm) {
    QTemporaryDir home;
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(BRIMVALE_GAME_BINARY), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    // The local server is up once it says where it serves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.peek(1 << 16).contains("serving http"); }, 20000))
        << game.readAll().toStdString();
    QTest::qWait(500);
    ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(10000)) << "still running after SIGTERM";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
}

} // namespace
