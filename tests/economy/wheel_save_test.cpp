// A spin asks for a save unless one is in flight; the record carries the tokens left after
// that spin, so quitting on a poor prize gives no token back.
#include "account/save_record.h"
#include "economy/wheel.h"
#include "fake_http_server.h"
#include "load_scene.h"

#include <QTest>
#include <gtest/gtest.h>

using testing_support::FakeHttpServer;
using testing_support::LoadScene;

namespace {
const QByteArray kOk = R"({"success":true,"message":"Done.","data":null})";
}

TEST(WheelSave, ASpinSavesTheTokensLeftAfterItUnlessASaveIsInFlight) {
    FakeHttpServer fake;
    QJsonObject record = account::newPlayerRecord();
    record["Username"] = "Ann";
    record["TimeSince"] = LoadScene::kNow - 10;
    record["WheelToken"] = 5;
    LoadScene::Options options;
    options.address = fake.address();
    LoadScene scene(record, options);
    core::GameManager& root = scene.root();
    economy::TheWheel& wheel = root.theWheel();
    wheel.PlayWheelAnim->setChecked(false);
    const auto waitFor = [&fake](int n) {
        return QTest::qWaitFor([&] { return fake.count() >= n; }, 5000);
    };

    // The load's own save is still out: the spin goes on without another.
    ASSERT_TRUE(waitFor(1));
    ASSERT_EQ(root.CurrentlySaving, 1);
    wheel.Button->click();
    EXPECT_EQ(wheel.WheelToken, 4);
    QTest::qWait(100);
    EXPECT_EQ(fake.count(), 1);

    fake.answer(0, 200, kOk);
    ASSERT_TRUE(waitFor(2));
    fake.answer(1, 200, kOk);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            scene.loop.advance(1);
            return root.CurrentlySaving == 0;
        },
        5000));

    wheel.Button->click();
    EXPECT_EQ(wheel.WheelToken, 3);
    ASSERT_TRUE(waitFor(3));
    const QJsonObject sent = fake.request(2).json();
    EXPECT_EQ(sent["action"], "updatePlayerRecords");
    EXPECT_EQ(sent["primaryRecord"].toObject()["WheelToken"].toDouble(), 3);
}
