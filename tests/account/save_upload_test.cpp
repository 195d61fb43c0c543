// The record upload, the details after it, the watchdog, the save banner and the ascension
// save, against a server whose answers each test holds and gives.
#include "account/account_services.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_record.h"
#include "channel_listener.h"
#include "engine/button.h"
#include "engine/rich_label.h"
#include "engine/timer.h"
#include "fake_http_server.h"
#include "load_scene.h"
#include "scene/main_scene.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::FakeHttpServer;
using testing_support::LoadScene;

namespace {

// The server's answer has a success flag, a message and data. The uploads need no data back, so
// null is enough here.
const QByteArray kOk = R"({"success":true,"message":"Done.","data":null})";
// The message carries a recognisable word and some markup, so a test can tell whether the server's
// own text has reached the banner.
const QByteArray kRefused = R"({"success":false,"message":"Refused <b>here</b>","data":null})";

// Fixture in which time passes in two independent ways. Network traffic moves only while a Qt wait
// runs the event loop, and the game's frames move only through frames(), at 60 to the second. A
// test can therefore hold an answer back for as many frames as it likes. Requests are numbered
// from 0 in order of arrival, and none is answered until the test does so.
class SaveUploadTest : public ::testing::Test {
protected:
    // Declared before the scene, so the server is still there when the scene and its channels go.
    FakeHttpServer fake;
    std::unique_ptr<LoadScene> scene;
    int heard = 0; // completions of the three channels

    // A loaded scene whose load-time save is the server's request 0, still unanswered.
    void SetUp() override {
        LoadScene::Options options;
        options.address = fake.address();
        options.activeTitle = "[color=red]The Prophecised[/color]";
        scene = std::make_unique<LoadScene>(savedRecord(), options);
        // One counter serves all three channels, so it tells that some upload has ended but not
        // which one.
        for (account::RequestChannel* channel :
             {&upload().SaveFile(), &upload().UpdateScore(), &upload().AscendSaveChannel()})
            QObject::connect(channel, &account::RequestChannel::completed, [this] { ++heard; });
        // After this the load-time save is in flight, and every test begins from that state. A
        // failure here keeps the test body from running.
        ASSERT_TRUE(waitForRequests(1));
    }
    void TearDown() override { scene.reset(); }

    static QJsonObject savedRecord() {
        // Starts from the new-player record, which lacks many save keys, so loading has to fill
        // them in before the first upload.
        QJsonObject record = account::newPlayerRecord();
        record["Username"] = "Ann";
        record["TimeSince"] = LoadScene::kNow - 10;
        // A text found nowhere else, which lets a test follow this value from the fetched record
        // into later uploads.
        record["CESHDT"] = "kept elsewhere";
        return record;
    }

    core::GameManager& root() { return scene->root(); }
    account::SaveUpload& upload() { return scene->upload(); }
    QString banner() { return upload().bannerText().text(); }
    engine::Button& saveButton() {
        return scene->find<engine::Button>("Canvas/Navigation/VboxRight/SaveButton");
    }
    void frames(int n) { scene->loop.advance(n); }

    bool waitForRequests(int n) {
        // Waits for at least n, so a surplus request doesn't fail here; staysAt is the check for
        // an exact count. Five seconds is only the limit, as the wait ends once the condition
        // holds.
        return QTest::qWaitFor([&] { return fake.count() >= n; }, 5000);
    }
    QJsonObject request(int i) { return fake.request(i).json(); }
    QString action(int i) { return request(i)["action"].toString(); }
    // Answers request i and waits until its channel has heard it.
    void answer(int i, const QByteArray& body) {
        // Read before the answer is given, so that the completion it causes is surely counted as
        // new.
        const int before = heard;
        fake.answer(i, 200, body);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard > before; }, 5000));
    }
    // No further request reaches the server for a while.
    bool staysAt(int n) {
        // The wait keeps the event loop running, so a request that was already on its way would
        // arrive and be counted. No frame passes, so this says nothing about what a timer would
        // send later.
        QTest::qWait(100);
        return fake.count() == n;
    }
    // The reload after an ascension: a new scene from the record the account now holds.
    void reloadScene() {
        // The new scene's channels are not connected to the heard counter, so answer() would wait
        // in vain after a reload. Tests that reload only look at the requests that arrive.
        LoadScene::Options options;
        options.address = fake.address();
        // Copied before the reset because the account's store belongs to the scene that is about
        // to be destroyed.
        const QJsonObject fetched = scene->saves.FetchedData;
        scene.reset();
        scene = std::make_unique<LoadScene>(fetched, options);
    }
    // Runs the load-time save to its end.
    void finishFirstSave() {
        answer(0, kOk);
        ASSERT_TRUE(waitForRequests(2));
        answer(1, kOk);
        // 60 frames for the second in which the saved banner stands, then 10 for it to slide away.
        frames(60 + 10);
        ASSERT_EQ(root().CurrentlySaving, 0);
    }
};

TEST_F(SaveUploadTest, RecordThenDetailsThenSavedBannerThenIdle) {
    EXPECT_EQ(banner(), "[center]Saving To Server...");
    EXPECT_TRUE(saveButton().disabled());
    EXPECT_EQ(root().CurrentlySaving, 1);
    // Nine frames are enough for the banner to slide into view.
    frames(9);
    EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerShown);

    const QJsonObject records = request(0);
    EXPECT_EQ(records["action"], "updatePlayerRecords");
    EXPECT_EQ(records["playerName"], "Ann");
    EXPECT_EQ(records["playerToken"], "token-of-ann");
    // The two unused records are sent as explicit nulls. isNull is false for a key that is absent,
    // so leaving them out would fail here.
    EXPECT_TRUE(records["secondaryRecord"].isNull());
    EXPECT_TRUE(records["tertiaryRecord"].isNull());
    const QJsonObject record = records["primaryRecord"].toObject();
    // The record that was loaded had 145 keys: the 144 of a new player and CESHDT. Loading filled
    // in the other save keys and the upload left out the six seasonal tokens.
    EXPECT_EQ(record.size(), 188);
    EXPECT_EQ(record["TimeSince"].toInteger(), LoadScene::kNow);
    EXPECT_EQ(record["CESHDT"], "kept elsewhere") << "the fetched value goes back unread";

    answer(0, kOk);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(banner(), "[center]Updating Score...");
    const QJsonObject details = request(1);
    EXPECT_EQ(details["action"], "updatePlayerDetails");
    EXPECT_EQ(details["playerName"], "Ann");
    EXPECT_EQ(details["playerTitle"], "[color=red]The Prophecised[/color]");
    EXPECT_EQ(details["playerScore"], 10);
    EXPECT_EQ(details["playerAscensions"], 0);

    answer(1, kOk);
    // No frame has run since the answer, so the text and the button change in the completion
    // itself, not in a later tick.
    EXPECT_EQ(banner(), "[center]Saved Game");
    EXPECT_FALSE(saveButton().disabled());
    // One frame short of the full second, to show that the guard lasts until its end; the next
    // frame finishes the second and ten more hide the banner.
    frames(59);
    EXPECT_EQ(root().CurrentlySaving, 1) << "the saved banner stays a second";
    frames(1 + 10);
    EXPECT_EQ(root().CurrentlySaving, 0);
    // A watchdog left running could later end the guard of a different save.
    EXPECT_FALSE(upload().watchdog().running());
    EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerHidden);
    EXPECT_TRUE(staysAt(2));
}

// One row for each half of a save that can be refused. recordStored says whether the record got
// through first, and text is the banner the player should see.
struct FailureCase {
    const char* name;
    bool recordStored;
    const char* text;
};
class SaveFailure : public SaveUploadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, ShowsWhatWasLostAndTheSaveTimerTriesAgain) {
    const FailureCase& c = GetParam();
    if (c.recordStored) {
        answer(0, kOk);
        ASSERT_TRUE(waitForRequests(2));
        answer(1, kRefused);
    } else {
        answer(0, kRefused);
    }
    EXPECT_EQ(banner(), c.text);
    // The banner uses the game's own wording; the server's message must not appear in it.
    EXPECT_FALSE(banner().contains("Refused"));
    EXPECT_TRUE(saveButton().disabled());
    EXPECT_TRUE(staysAt(c.recordStored ? 2 : 1)) << "no retry of its own";

    // A refused record holds the guard until the watchdog; a stored record whose details were
    // refused holds nothing back.
    const int freedAt = c.recordStored ? 0 : int(account::SaveUpload::kWatchdogSeconds * 60);
    if (freedAt > 0) {
        // Stops one frame before the watchdog's limit, so the pair of checks fixes the exact frame
        // at which the guard is released.
        frames(freedAt - 1);
        EXPECT_EQ(root().CurrentlySaving, 1) << "the guard holds until the watchdog";
        frames(1);
    }
    EXPECT_EQ(root().CurrentlySaving, 0);
    EXPECT_FALSE(upload().watchdog().running());
    // A released guard is not a finished save: the button is enabled only once a record and its
    // details have both been accepted.
    EXPECT_TRUE(saveButton().disabled()) << "the button comes back with a whole save";
    EXPECT_EQ(banner(), c.text);

    // The save timer's next tick uploads again.
    const int before = fake.count();
    // The save timer has been running since the scene started, so the frames already spent on the
    // watchdog are subtracted. The total comes to exactly one first period in both cases. This
    // needs the watchdog's time to be no longer than that period.
    frames(int(account::SaveUpload::kFirstSavePeriod * 60) - freedAt);
    ASSERT_TRUE(waitForRequests(before + 1));
    EXPECT_EQ(action(before), "updatePlayerRecords");
    answer(before, kOk);
    ASSERT_TRUE(waitForRequests(before + 2));
    answer(before + 1, kOk);
    EXPECT_FALSE(saveButton().disabled());
    frames(70);
    EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerHidden);
}

INSTANTIATE_TEST_SUITE_P(
    SaveUpload, SaveFailure,
    ::testing::Values(FailureCase{"RecordRefused", false, "[center]Server Error\nGame not saved"},
                      FailureCase{"DetailsRefused", true, "[center]Game saved\nScore not updated"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveUploadTest, NoAnswerAtAllCountsAsNotSaved) {
    // Hung up on every time, however often the network layer tries.
    fake.onRequest = [this](int i) { fake.hangUp(i); };
    // Request 0 arrived before the handler above was set, so it has to be hung up by hand. The
    // handler takes care of the attempts the network layer makes on its own.
    fake.hangUp(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard == 1; }, 5000));
    EXPECT_EQ(banner(), "[center]Server Error\nGame not saved");
}

TEST_F(SaveUploadTest, ASaveAskedForDuringOneIsSentAfterItWithTheNewerState) {
    // Changed after request 0 was built, which makes the two records distinguishable by their
    // Gold: 0 in the first and 500 in the one that follows.
    root().Gold = 500;
    root().JsonSave("No");
    // Two requests during one run leave a single pending save, not a queue of two.
    root().JsonSave("No");
    EXPECT_TRUE(upload().savePending());
    answer(0, kOk);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(action(1), "updatePlayerDetails");
    answer(1, kOk);
    EXPECT_TRUE(staysAt(2)) << "not before the first save has ended";
    // The pending save starts when the saved banner's second is over and the guard is released,
    // not when the details are answered.
    frames(60);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(action(2), "updatePlayerRecords");
    // The pending save is built from the current state, so it carries the Gold set while the first
    // upload was under way.
    EXPECT_EQ(request(2)["primaryRecord"].toObject()["Gold"], 500);
    EXPECT_EQ(request(0)["primaryRecord"].toObject()["Gold"], 0);
    EXPECT_EQ(banner(), "[center]Saving To Server...");
}

TEST_F(SaveUploadTest, ASaveAskedForDuringARunGoesOutAtTheAnswerThatRefusesItsDetails) {
    root().Gold = 500;
    root().JsonSave("No");
    answer(0, kOk);
    ASSERT_TRUE(waitForRequests(2));
    answer(1, kRefused);
    // No frame runs: the watchdog is not what frees it.
    ASSERT_TRUE(waitForRequests(3));
    // Refused details show no saved banner, so there is no second to wait for and the pending save
    // can go at once.
    EXPECT_EQ(action(2), "updatePlayerRecords");
    EXPECT_EQ(request(2)["primaryRecord"].toObject()["Gold"], 500);
    EXPECT_EQ(banner(), "[center]Saving To Server...");
}

// Leaving (the log-out, closing the game) has a few seconds: its record follows the one in
// flight as soon as that is answered, without its details or its "Saved Game" second. The
// details of the run it cut short, answered either way, leave the leave's own run as it is.
class LeaveBehindARecord : public SaveUploadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeaveBehindARecord, ALeavesRecordGoesOutAtTheAnswerOfTheRecordBeforeIt) {
    root().Gold = 700;
    // A list instead of a single flag, so that a callback called twice is noticed as well as one
    // called with the wrong value.
    std::vector<bool> left;
    upload().saveBeforeLeaving([&](bool saved) { left.push_back(saved); });
    EXPECT_TRUE(staysAt(1)) << "two record uploads never overlap";
    answer(0, kOk);
    // The first record's details and the leave's record, with no frame between.
    ASSERT_TRUE(waitForRequests(3));
    // The details and the leave's record travel on different channels and may arrive in either
    // order. The record's index is 1 or 2, and 3 less that index gives the other one.
    const int leaving = action(1) == "updatePlayerRecords" ? 1 : 2;
    EXPECT_EQ(action(3 - leaving), "updatePlayerDetails");
    EXPECT_EQ(request(leaving)["primaryRecord"].toObject()["Gold"], 700);
    answer(3 - leaving, GetParam() ? kOk : kRefused);
    // Long enough for an ordinary run's saved banner to come and go, so a leave wrongly ended by
    // the older details would show in the checks below.
    frames(60 + 10);
    EXPECT_TRUE(left.empty()) << "the leave waits for its own record";
    EXPECT_EQ(root().CurrentlySaving, 1);
    EXPECT_TRUE(saveButton().disabled());
    EXPECT_EQ(banner(), "[center]Saving To Server...");
    answer(leaving, kOk);
    // The callback has run by the time the answer is heard, with no frame in between: a player who
    // is leaving doesn't wait for the saved banner.
    EXPECT_EQ(left, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(SaveUpload, LeaveBehindARecord, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "DetailsTaken" : "DetailsRefused");
});

TEST_F(SaveUploadTest, SavesOfTheSameStateMakeOneUpload) {
    finishFirstSave();
    saveButton().click();
    saveButton().click(); // disabled by the first
    // Asked for while a save is running, so it is remembered. By the time its turn comes the state
    // equals what was just uploaded, and it is dropped without a request.
    root().JsonSave("No");
    ASSERT_TRUE(waitForRequests(3));
    answer(2, kOk);
    ASSERT_TRUE(waitForRequests(4));
    answer(3, kOk);
    frames(70);
    // Four in all: the record and details of the load-time save, and those of the first click.
    EXPECT_TRUE(staysAt(4)) << "the remembered save held nothing new";
    EXPECT_FALSE(upload().savePending());
}

TEST_F(SaveUploadTest, AfterTheWatchdogANewRecordWaitsForTheOneInFlight) {
    // The watchdog releases the guard but doesn't cancel the request, so record 0 is still
    // unanswered when the next save is asked for.
    frames(int(account::SaveUpload::kWatchdogSeconds * 60));
    ASSERT_EQ(root().CurrentlySaving, 0);
    root().Wood = 9;
    root().JsonSave("No");
    // The new save takes the guard at once even though its record has to wait.
    EXPECT_EQ(root().CurrentlySaving, 1);
    EXPECT_TRUE(staysAt(1)) << "two record uploads never overlap";

    answer(0, kOk); // the older run's answer: its details are not sent, the newer record is
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(action(1), "updatePlayerRecords");
    EXPECT_EQ(request(1)["primaryRecord"].toObject()["Wood"], 9);
    EXPECT_EQ(banner(), "[center]Saving To Server...");
    answer(1, kOk);
    // The details go out only after the newer record, so the score sent belongs to the state that
    // was stored last.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(action(2), "updatePlayerDetails");
}

TEST_F(SaveUploadTest, AscensionSaveWaitsForTheRecordInFlightThenReloads) {
    QSignalSpy reload(&upload(), &account::SaveUpload::reloadRequested);
    root().TownName = "Oakrest";
    root().AscendSave();
    EXPECT_EQ(banner(), "[center]Ascending...");
    EXPECT_EQ(root().Ascending, 1);
    // The fetched record is replaced as soon as the ascension is asked for, before any answer.
    // That lets a reload start from the new run even if the upload fails.
    EXPECT_EQ(scene->saves.FetchedData["TownName"], "");
    // Kept for the new run's saves; the ascension record itself goes without it.
    EXPECT_EQ(scene->saves.FetchedData["CESHDT"], "kept elsewhere");
    root().JsonSave("No"); // would bring the town name back
    root().AscendSave();
    EXPECT_TRUE(staysAt(1)) << "the ascension record waits for the record in flight";

    answer(0, kOk);
    // Three by now: the first record, its details and the ascension record. The last two use
    // separate channels, so their order is not fixed.
    ASSERT_TRUE(waitForRequests(3));
    int ascension = action(1) == "updatePlayerRecords" ? 1 : 2;
    QJsonObject ascensionRecord = scene->saves.FetchedData;
    ascensionRecord.remove("CESHDT");
    EXPECT_EQ(request(ascension)["primaryRecord"].toObject(), ascensionRecord);
    EXPECT_EQ(banner(), "[center]Ascending...") << "the ordinary save's steps stay out of view";
    // The ordinary save's details are answered first, to show that their completion doesn't end
    // the ascension or change its banner.
    answer(3 - ascension, kOk);
    answer(ascension, kOk);
    EXPECT_EQ(banner(), "[center]Ascended");
    // An ascension sends no details after its record; the next thing to happen is the reload, one
    // second later.
    EXPECT_TRUE(staysAt(3));
    frames(60);
    EXPECT_EQ(reload.count(), 1);

    // The new run's first save sends back the value the server held before the ascension.
    reloadScene();
    // The reloaded scene's load-time save, request 3, takes the value from FetchedData, as the
    // ascension record itself went without it.
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(request(3)["primaryRecord"].toObject()["CESHDT"], "kept elsewhere");
}

TEST_F(SaveUploadTest, AFailedAscensionSaveCanBeSentAgain) {
    finishFirstSave();
    QSignalSpy reload(&upload(), &account::SaveUpload::reloadRequested);
    root().AscendSave();
    ASSERT_TRUE(waitForRequests(3));
    answer(2, kRefused);
    EXPECT_EQ(banner(), "[center]Server Error\nNothing is saved until Retry succeeds");
    EXPECT_TRUE(upload().retryButton().visible());
    root().AscendSave();
    EXPECT_TRUE(staysAt(3)) << "a second ascension save does nothing";

    const QJsonObject sent = request(2)["primaryRecord"].toObject();
    // The state moves on after the refusal. Retry must send the record as it was built at the
    // ascension, so this Gold must not appear in request 3.
    root().Gold = 1; // after the record was built
    upload().retryButton().click();
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(request(3)["primaryRecord"].toObject(), sent);
    // Hidden while the repeat is under way, so it can't be pressed twice for one upload.
    EXPECT_FALSE(upload().retryButton().visible());
    answer(3, kOk);
    frames(60);
    EXPECT_EQ(reload.count(), 1);
}

TEST_F(SaveUploadTest, AFailedAscensionSaveKeepsItsRetryInViewWhileTheSavesWait) {
    finishFirstSave();
    root().AscendSave();
    ASSERT_TRUE(waitForRequests(3));
    answer(2, kRefused);
    // The save timer's ticks and the save button ask in vain; the banner and its Retry stay.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // One period of the save timer and a further second, so at least one tick falls within the
        // wait.
        frames(int(account::SaveUpload::kFirstSavePeriod * 60) + 60);
        root().JsonSave(QStringLiteral("No"));
        EXPECT_TRUE(staysAt(3));
        EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerShown);
        EXPECT_EQ(banner(), "[center]Server Error\nNothing is saved until Retry succeeds");
        EXPECT_TRUE(upload().retryButton().visible());
    }
    // A Retry that fails again shows itself again.
    upload().retryButton().click();
    ASSERT_TRUE(waitForRequests(4));
    answer(3, kRefused);
    frames(60);
    EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerShown);
    EXPECT_TRUE(upload().retryButton().visible());
}

// In the second between the stored ascension and the reload there is nothing left to save;
// the leave takes the scene down, so no reload follows it.
TEST_F(SaveUploadTest, ALeaveAfterAStoredAscensionIsAnsweredAtOnceAndNoReloadFollows) {
    finishFirstSave();
    QSignalSpy reload(&upload(), &account::SaveUpload::reloadRequested);
    root().AscendSave();
    ASSERT_TRUE(waitForRequests(3));
    answer(2, kOk);
    ASSERT_EQ(banner(), "[center]Ascended");
    std::vector<bool> left;
    upload().saveBeforeLeaving([&](bool saved) { left.push_back(saved); });
    // Checked with no wait in between, so the callback must have run inside saveBeforeLeaving
    // itself.
    EXPECT_EQ(left, std::vector<bool>{true});
    EXPECT_TRUE(staysAt(3));
    // Runs past the second after which a stored ascension would otherwise ask for the reload.
    frames(60 + 10);
    EXPECT_EQ(reload.count(), 0);
    EXPECT_EQ(upload().banner().position(), account::SaveUpload::kBannerHidden);
}

// Leaving (the log-out, closing the game) while the ascension's record waits for a Retry would
// drop the ascension: the leave sends it again and waits for its answer.
TEST_F(SaveUploadTest, ALeaveDuringAFailedAscensionSendsItsRecordAgainAndWaitsForIt) {
    finishFirstSave();
    root().AscendSave();
    ASSERT_TRUE(waitForRequests(3));
    // The action is remembered so that the repeat can be compared with it, along with its record.
    const QString ascension = action(2);
    const QJsonObject sent = request(2)["primaryRecord"].toObject();
    answer(2, kRefused);

    std::vector<bool> left;
    upload().saveBeforeLeaving([&](bool saved) { left.push_back(saved); });
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(action(3), ascension);
    EXPECT_EQ(request(3)["primaryRecord"].toObject(), sent);
    EXPECT_TRUE(left.empty()) << "the leave waits for the server";
    answer(3, kRefused);
    // A refusal also ends the leave, with false, so that the caller isn't left waiting for an
    // answer.
    EXPECT_EQ(left, std::vector<bool>{false});
    EXPECT_TRUE(upload().retryButton().visible()) << "the player may still stay and retry";

    // A leave that failed can be asked for again. It sends the same record once more and calls
    // back through its own callback.
    upload().saveBeforeLeaving([&](bool saved) { left.push_back(saved); });
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_EQ(request(4)["primaryRecord"].toObject(), sent);
    answer(4, kOk);
    // One entry for each leave; the first callback is not called again when the second one
    // succeeds.
    EXPECT_EQ(left, (std::vector<bool>{false, true}));
    EXPECT_TRUE(staysAt(5));
}

// A reload while the Retry waits starts a scene from the ascension's record, whose ordinary
// saves store it: the new run is not stuck behind the old run's failure.
TEST_F(SaveUploadTest, AReloadAfterAFailedAscensionStartsTheNewRunAndSavesIt) {
    finishFirstSave();
    root().TownName = "Oakrest";
    root().DeificCount = 1; // as the crucible's ascension leaves it
    root().AscendSave();
    ASSERT_TRUE(waitForRequests(3));
    answer(2, kRefused);

    reloadScene();
    // Request 3 is the new scene's own load-time save, an ordinary record upload and not a repeat
    // of the failed one.
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(action(3), "updatePlayerRecords");
    // FetchedData was set when the ascension began, so the new scene holds the cleared town name
    // and the raised count although the server refused that record.
    const QJsonObject stored = request(3)["primaryRecord"].toObject();
    EXPECT_EQ(stored["TownName"], "");
    EXPECT_EQ(stored["DeificCount"], 1);
    EXPECT_EQ(root().Ascending, 0);
    EXPECT_EQ(banner(), "[center]Saving To Server...");
    EXPECT_FALSE(upload().retryButton().visible());
}

} // namespace

// Over real HTTP to the game server the game runs on 127.0.0.1.
namespace {

using testing_support::ChannelListener;

// Fixture that runs the same code against the game's own local server, so what is tested is the
// record as it is stored and read back. Network time and frames pass together here, through
// runUntil.
class SaveOverHttp : public ::testing::Test {
protected:
    QTemporaryDir dir;
    account::AccountServices services{
        account::ServerSettings{"", QStringLiteral("TESTS-123456789")},
        account::DataFolder(dir.filePath("data"))};
    // A reference into services, which must therefore be declared above it.
    account::SaveManager& saves = services.saveManager();
    QObject channels;

    engine::FrameLoop loop;
    testing_support::RecordingRng rng;
    engine::ManualClock clock{LoadScene::kNow};
    engine::RecordingPlatform platform;
    std::unique_ptr<core::GameManager> root;
    account::SaveUpload* upload = nullptr;

    void SetUp() override {
        // A skip during set-up also keeps the test body from running, so the tests can count on a
        // server.
        if (!services.localServer().running()) GTEST_SKIP() << "this build has no local server";
    }
    // The scene goes first, while the loop, clock and platform it was given still exist.
    void TearDown() override { root.reset(); }

    // Sends one request on a channel of its own and waits for its answer. The name and token are
    // read from the store on each call, so they have to be set beforehand. EXPECT doesn't stop on
    // a failed wait, so an empty completion is returned instead of indexing an empty list.
    ChannelListener::Completion call(const QString& action, QJsonObject fields = {}) {
        fields["playerName"] = saves.Username;
        fields["playerToken"] = saves.Password;
        account::RequestChannel channel(services.server(), action, action, &channels);
        ChannelListener heard(channel);
        EXPECT_TRUE(channel.send(fields));
        EXPECT_TRUE(heard.waitFor(1)) << action.toStdString();
        return heard.completions.empty() ? ChannelListener::Completion{} : heard.completions[0];
    }
    // Asks the server each time, so a test sees what was really stored, not the store's own copy.
    QJsonValue storedRecord() { return call("getPlayerRecords").data["primaryRecord"]; }

    // A new account signed in: its first record is on the server and fetched.
    void signUpAndFetch() {
        // Set before the first call because call() puts both into every request, the one that
        // creates the account included.
        saves.Username = "Ann";
        saves.Password = account::playerToken("a good password");
        ASSERT_TRUE(call("addPlayer", {{"playerEmail", "ann@example.com"}}).success);
        const auto none = call("getPlayerRecords");
        ASSERT_TRUE(none.success);
        ASSERT_TRUE(none.data["primaryRecord"].isNull()) << "a new account has no record";
        QJsonObject first = account::newPlayerRecord();
        first["Username"] = saves.Username;
        ASSERT_TRUE(call("updatePlayerRecords", {{"primaryRecord", first},
                                                 {"secondaryRecord", QJsonValue()},
                                                 {"tertiaryRecord", QJsonValue()}})
                        .success);
        saves.FetchedData = storedRecord().toObject();
        // The record must come back from the server as it was sent, since the scene loads this
        // copy.
        ASSERT_EQ(saves.FetchedData, first);
        const auto details = call("getPlayerDetails");
        ASSERT_TRUE(details.success);
        saves.Email = details.data["playerEmail"].toString();
        saves.playerFlagged = details.data["playerFlag"];
        saves.ActiveTitle = details.data["playerTitle"].toString();
    }
    void startMainScene() {
        root = std::make_unique<scene::MainScene>(engine::Services{loop, rng, clock, platform});
        // The account has to be connected before _ready, which loads the record and starts the
        // first save.
        upload = &account::connectAccount(*root, saves, services.server());
        root->_ready();
    }
    // Runs frames until `done` holds, letting the network answer in between.
    bool runUntil(const std::function<bool()>& done) {
        // Each poll advances one frame and then checks, while the waits between polls let the
        // network deliver. Frames are thus counted by polls, not by elapsed time, and the ten
        // seconds are a limit on real time.
        return QTest::qWaitFor(
            [&] {
                loop.advance(1);
                return done();
            },
            10000);
    }
};

TEST_F(SaveOverHttp, FirstLoginOfANewAccountLoadsAndStoresTheWholeRecord) {
    signUpAndFetch();
    startMainScene();
    EXPECT_EQ(root->Loading, 1);
    EXPECT_EQ(root->Username, "Ann");
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    EXPECT_EQ(upload->bannerText().text(), "[center]Saved Game");

    const QJsonObject stored = storedRecord().toObject();
    EXPECT_EQ(stored.size(), 188);
    EXPECT_EQ(stored["Username"], "Ann");
    EXPECT_EQ(stored["TimeSince"].toInteger(), LoadScene::kNow);
    // The 54 titles of the first record and the two that loading adds.
    EXPECT_EQ(stored["Titles"].toObject().size(), 56);
    EXPECT_FALSE(stored.contains("EasterToken"));
    EXPECT_EQ(stored["UpgradingGear"], 1) << "a key the first record lacked";
}

TEST_F(SaveOverHttp, PricesThatHoldAFractionComeBackFromTheServerUnchanged) {
    signUpAndFetch();
    startMainScene();
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    root->ArmoryCost = 72.2;
    root->MillCost = 90.725;
    root->JsonSave("No");
    // JsonSave takes the guard at once, so this waits for the new save and doesn't end on the idle
    // state left by the one before.
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    const QJsonObject stored = storedRecord().toObject();
    EXPECT_EQ(stored["ArmoryCost"].toDouble(), 72.2);
    EXPECT_EQ(stored["MillCost"].toDouble(), 90.725);
    // Not changed by the test: a whole price comes back whole beside the two fractions.
    EXPECT_EQ(stored["StockpileCost"].toDouble(), 80);
}

TEST_F(SaveOverHttp, TwoQuickPressesOfTheSaveButtonMakeOneUpload) {
    signUpAndFetch();
    startMainScene();
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    // Attached only after the load-time save has ended, so it counts nothing but the uploads that
    // the two presses cause.
    ChannelListener records(upload->SaveFile());
    auto& button = *root->find<engine::Button>("Canvas/Navigation/VboxRight/SaveButton");
    root->Gold = 42;
    button.press(); // a program press runs even on the disabled button
    button.press();
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    // Gives a second upload every chance to appear: real time for the network, then two seconds of
    // frames for the banner and any remembered save.
    QTest::qWait(100);
    loop.advance(120);
    EXPECT_EQ(records.completions.size(), 1u);
    EXPECT_EQ(storedRecord()["Gold"], 42);
}

TEST_F(SaveOverHttp, AnAscensionSaveStartedDuringARecordUploadLandsAfterIt) {
    signUpAndFetch();
    startMainScene();
    ASSERT_TRUE(runUntil([&] { return root->CurrentlySaving == 0; }));
    ChannelListener records(upload->SaveFile());
    QSignalSpy reload(upload, &account::SaveUpload::reloadRequested);

    root->TownName = "Oakrest";
    root->JsonSave("No");
    // Makes sure the overlap really happens. If the record upload had already ended, the order of
    // the two would not be tested.
    ASSERT_TRUE(upload->SaveFile().busy());
    root->DeificCount = 1; // as the crucible's ascension leaves it
    root->AscendSave();
    ASSERT_TRUE(runUntil([&] { return reload.count() == 1; }));
    // Only the ordinary save is heard on this channel; the ascension goes out on its own.
    EXPECT_EQ(records.completions.size(), 1u);
    EXPECT_TRUE(records.completions[0].success);

    const QJsonObject stored = storedRecord().toObject();
    // Had the ordinary record landed last, the server would hold "Oakrest" and differ from the
    // ascension's record.
    EXPECT_EQ(stored, saves.FetchedData);
    EXPECT_EQ(stored["TownName"], "");
    EXPECT_EQ(stored["DeificCount"], 1);
    // This account's fetched record never had the key, so FetchedData has no value to keep and the
    // two records can be equal.
    EXPECT_FALSE(stored.contains("CESHDT"));
}

} // namespace
