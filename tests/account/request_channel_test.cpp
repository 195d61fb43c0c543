// Request channels against a scripted HTTP server on 127.0.0.1.
#include "account/request_channel.h"
#include "account/server_connection.h"
#include "channel_listener.h"
#include "fake_http_server.h"

#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using account::RequestChannel;
using account::ServerConnection;
using account::ServerEndpoint;
using account::ServerReply;
using testing_support::ChannelListener;
using testing_support::FakeHttpServer;

namespace {

// Given to every connection in these tests; the envelope test expects it back as developerToken.
const QString kToken = QStringLiteral("TESTS-123456789");

// The order of the members matters. The connection is built from the address of the server above
// it, and scene comes last so that it is destroyed first, taking its channels along while the
// connection still exists.
class RequestChannelTest : public ::testing::Test {
protected:
    FakeHttpServer http;
    ServerConnection server{ServerEndpoint::fromAddress(http.address()), kToken};
    QObject scene;

    // The channel is a child of scene, which deletes it, so the reference is good until the
    // fixture ends and the caller must not free it.
    RequestChannel& channel(const QString& name, const QString& action) {
        return *new RequestChannel(server, name, action, &scene);
    }
};

TEST_F(RequestChannelTest, PostsOneEnvelopeWithTheFieldsBesideActionAndToken) {
    RequestChannel& save = channel("SaveFile", "updatePlayerRecords");
    http.onRequest = [&](int i) { http.answer(i, 200, R"({"success":true,"message":""})"); };
    ChannelListener heard(save);

    // The fields include an action and a developerToken of their own. The channel's action and the
    // connection's token must win over both, as the expected envelope below shows. The null
    // secondaryRecord has to be sent as null, not left out.
    QJsonObject fields{{"playerName", "Ann"},
                       {"primaryRecord", QJsonObject{{"Gold", 5}}},
                       {"secondaryRecord", QJsonValue()},
                       {"developerToken", "forged"},
                       {"action", "getWorld"}};
    ASSERT_TRUE(save.send(fields));
    ASSERT_TRUE(heard.waitFor(1));

    ASSERT_EQ(http.count(), 1);
    const FakeHttpServer::Request& request = http.request(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, ServerEndpoint::kPath.toUtf8());
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_FALSE(request.body.contains('\n')) << "compact JSON";
    const QJsonObject expected{{"action", "updatePlayerRecords"},
                               {"developerToken", kToken},
                               {"playerName", "Ann"},
                               {"primaryRecord", QJsonObject{{"Gold", 5}}},
                               {"secondaryRecord", QJsonValue()}};
    EXPECT_EQ(request.json(), expected);
    EXPECT_TRUE(heard.completions[0].success);
}

TEST_F(RequestChannelTest, EnvelopeRepliesArriveAsSent) {
    struct Case {
        const char* body;
        bool success;
        QString message;
        QJsonValue data;
    };
    // The cases separate things that are easily confused: a null inside data is kept, a missing
    // message becomes an empty one, and the data of a refusal is dropped even when it is a proper
    // object.
    const Case cases[] = {
        {R"({"success":true,"message":"","data":{"primaryRecord":null}})", true, "",
         QJsonObject{{"primaryRecord", QJsonValue()}}},
        {R"({"success":true,"data":null})", true, "", QJsonValue()},
        {R"({"success":false,"message":"Wrong password.","data":null})", false, "Wrong password.",
         QJsonValue()},
        // Data of a refusal is never read.
        {R"({"success":false,"message":"No.","data":{"x":1}})", false, "No.", QJsonValue()},
    };
    RequestChannel& login = channel("LoginRequest", "getPlayerRecords");
    ChannelListener heard(login);
    for (const Case& c : cases) {
        http.onRequest = [&](int i) { http.answer(i, 200, c.body); };
        ASSERT_TRUE(login.send());
        // The target is worked out before the wait begins, so each turn waits for one more
        // completion than it started with. The channel is reused throughout, which also shows that
        // one reply leaves nothing behind for the next.
        ASSERT_TRUE(heard.waitFor(heard.completions.size() + 1)) << c.body;
        const ChannelListener::Completion& got = heard.completions.back();
        EXPECT_EQ(got.success, c.success) << c.body;
        EXPECT_EQ(got.message, c.message) << c.body;
        EXPECT_EQ(got.data, c.data) << c.body;
    }
}

TEST_F(RequestChannelTest, AnythingButAReadableEnvelopeIsAFailureWithTheFixedText) {
    struct Case {
        const char* what;
        int status; // 0: the server hangs up
        const char* body;
    };
    // The first case has a perfectly good success envelope but status 500, so the status counts
    // before the body does. The others go wrong one at a time: other statuses, bodies that are not
    // a JSON object, then fields that are missing or of the wrong type.
    const Case cases[] = {
        {"error status with an envelope", 500, R"({"success":true,"message":"","data":null})"},
        {"not found", 404, ""},
        {"redirect", 302, R"({"success":true})"},
        {"empty body", 200, ""},
        {"not JSON", 200, "<html>busy</html>"},
        {"not an object", 200, "[true]"},
        {"no success", 200, R"({"message":"hi"})"},
        {"success not a boolean", 200, R"({"success":"true"})"},
        {"message not text", 200, R"({"success":false,"message":7})"},
        {"data not an object", 200, R"({"success":true,"data":[1]})"},
        {"cut short", 200, R"({"success":tr)"},
        {"hang-up", 0, ""},
    };
    RequestChannel& world = channel("GetTime", "getWorld");
    ChannelListener heard(world);
    for (const Case& c : cases) {
        http.onRequest = [&](int i) {
            if (c.status == 0)
                http.hangUp(i);
            else
                http.answer(i, c.status, c.body);
        };
        ASSERT_TRUE(world.send());
        ASSERT_TRUE(heard.waitFor(heard.completions.size() + 1)) << c.what;
        const ChannelListener::Completion& got = heard.completions.back();
        EXPECT_FALSE(got.success) << c.what;
        // Even where the server sent a text, as with "hi", the player gets the fixed message,
        // because an envelope that breaks the format is not read in part.
        EXPECT_EQ(got.message, ServerReply::kNoAnswerMessage) << c.what;
        EXPECT_TRUE(got.data.isNull()) << c.what;
        // Each failure must free the channel, or the send of the next turn would be turned down.
        EXPECT_FALSE(world.busy()) << c.what;
    }
}

TEST_F(RequestChannelTest, NoAnswerWithinTheTimeOutFailsAndFreesTheChannel) {
    // Shortened so the test need not sit through the default of fifteen seconds. The limit belongs
    // to the connection and so applies to the channels that use it.
    server.setTimeoutMs(150);
    RequestChannel& poll = channel("UpdateCheck", "getWorld");
    ChannelListener heard(poll);
    ASSERT_TRUE(poll.send()); // held: never answered
    ASSERT_TRUE(heard.waitFor(1));
    EXPECT_FALSE(heard.completions[0].success);
    EXPECT_EQ(heard.completions[0].message, ServerReply::kNoAnswerMessage);
    EXPECT_FALSE(poll.busy());

    // A late answer to the timed-out request changes nothing.
    http.answer(0, 200, R"({"success":true})");
    // Runs the event loop for a moment, giving the late answer a chance to arrive. Without it the
    // count below would prove nothing.
    QTest::qWait(50);
    EXPECT_EQ(heard.completions.size(), 1u);
}

TEST_F(RequestChannelTest, DefaultTimeOutIsFifteenSeconds) {
    EXPECT_EQ(ServerConnection(ServerEndpoint::fromAddress(http.address()), kToken).timeoutMs(),
              15000);
}

// A caller may finish its own work after send() before any completion reaches it. This has to hold
// even for a connection without a usable address, where the failure is known at once but must
// still be reported later.
TEST_F(RequestChannelTest, NeverCompletesInsideSend) {
    http.onRequest = [&](int i) { http.answer(i, 200, R"({"success":true})"); };
    ServerConnection nowhere(ServerEndpoint::unusable("no address"), kToken);
    RequestChannel reachable(server, "GetTime", "getWorld", &scene);
    RequestChannel unreachable(nowhere, "EmergencyCheck", "getWorld", &scene);
    for (RequestChannel* c : {&reachable, &unreachable}) {
        ChannelListener heard(*c);
        ASSERT_TRUE(c->send());
        // No events are processed between the send and this check, so only a completion raised
        // inside send() itself could show up here.
        EXPECT_TRUE(heard.completions.empty()) << c->name().toStdString();
        ASSERT_TRUE(heard.waitFor(1));
        EXPECT_EQ(heard.completions[0].success, c == &reachable);
    }
    EXPECT_EQ(http.count(), 1) << "an unusable connection sends nothing";
}

TEST_F(RequestChannelTest, OneRequestAtATimeAndFreeAgainInsideItsCompletion) {
    RequestChannel& load = channel("LoadSave", "getPlayerRecords");
    ChannelListener heard(load);
    bool resent = false;
    // Sends again from inside the completion, which works only if the channel is freed before it
    // reports. The flag limits this to one extra send; otherwise each completion would start
    // another.
    QObject::connect(&load, &RequestChannel::completed, [&] {
        if (!resent) resent = load.send();
    });

    ASSERT_TRUE(load.send());
    EXPECT_TRUE(load.busy());
    EXPECT_FALSE(load.send()) << "second send while in flight";
    // Answers go by request index, so request 0 must have arrived before it can be answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return http.count() == 1; }, 5000));
    http.answer(0, 200, R"({"success":true})");
    ASSERT_TRUE(heard.waitFor(1));
    EXPECT_TRUE(resent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return http.count() == 2; }, 5000));
    http.answer(1, 200, R"({"success":true})");
    ASSERT_TRUE(heard.waitFor(2));
    // Two requests in all, the first and the one sent from its completion. The send that returned
    // false was dropped, not queued.
    EXPECT_EQ(http.count(), 2);
}

// The parameter says whether the second channel is answered first, so the same test runs once for
// each order of replies.
class TwoChannelsInFlight : public RequestChannelTest,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(TwoChannelsInFlight, BothCompleteWhicheverIsAnsweredFirst) {
    const bool secondFirst = GetParam();
    RequestChannel& save = channel("SaveFile", "updatePlayerRecords");
    RequestChannel& board = channel("FetchTradePartner", "getScoreboard");
    std::vector<QString> order;
    QObject::connect(&save, &RequestChannel::completed,
                     [&](bool ok, const QString&, const QJsonValue& data) {
                         EXPECT_TRUE(ok);
                         // Each reply names the channel it is meant for, so an answer delivered to
                         // the wrong channel shows up even if both complete.
                         EXPECT_EQ(data, QJsonValue(QJsonObject{{"who", "save"}}));
                         order.push_back("save");
                     });
    QObject::connect(&board, &RequestChannel::completed,
                     [&](bool ok, const QString&, const QJsonValue& data) {
                         EXPECT_TRUE(ok);
                         EXPECT_EQ(data, QJsonValue(QJsonObject{{"who", "board"}}));
                         order.push_back("board");
                     });
    ASSERT_TRUE(save.send());
    ASSERT_TRUE(board.send());
    ASSERT_TRUE(QTest::qWaitFor([&] { return http.count() == 2; }, 5000));

    // Finds the request by its action instead of its index, because two requests in flight may
    // reach the server in either order.
    auto answerFor = [&](const QString& action) {
        for (int i = 0; i < http.count(); ++i)
            if (http.request(i).json().value("action") == action)
                http.answer(i, 200,
                            action == "getScoreboard"
                                ? R"({"success":true,"data":{"who":"board"}})"
                                : R"({"success":true,"data":{"who":"save"}})");
    };
    const QString first = secondFirst ? "getScoreboard" : "updatePlayerRecords";
    const QString second = secondFirst ? "updatePlayerRecords" : "getScoreboard";
    answerFor(first);
    // The second answer is held back until the first completion has been heard. Sending both at
    // once would leave the order of completions to chance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 1; }, 5000));
    answerFor(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, 5000));
    EXPECT_EQ(order, (std::vector<QString>{secondFirst ? "board" : "save",
                                           secondFirst ? "save" : "board"}));
}

INSTANTIATE_TEST_SUITE_P(Order, TwoChannelsInFlight, ::testing::Bool());

TEST_F(RequestChannelTest, AChannelDestroyedInFlightHearsNothing) {
    auto* save = new RequestChannel(server, "SaveFile", "updatePlayerRecords", &scene);
    ChannelListener heard(*save);
    ASSERT_TRUE(save->send());
    // Waits until the request has really reached the server, so the channel is destroyed with an
    // answer outstanding and not before anything was sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return http.count() == 1; }, 5000));
    // Deleting a child takes it off its parent's list, so scene will not delete it a second time.
    // The listener outlives the channel and can still record a completion that should not come.
    delete save;
    http.answer(0, 200, R"({"success":true})");
    QTest::qWait(50);
    EXPECT_TRUE(heard.completions.empty());
}

} // namespace
