// A spin asks for a save unless one is in flight; the record carries the tokens left after
// that spin, so quitting on a poor prize gives no token back, and leaving mid-spin pays the
// spin out into the last record.
#include "account/save_record.h"
#include "economy/wheel.h"
#include "economy/wheel_animation.h"
#include "fake_http_server.h"
#include "load_scene.h"

#include <QTest>
#include <gtest/gtest.h>

using testing_support::FakeHttpServer;
using testing_support::LoadScene;

namespace {
const QByteArray kOk = R"({"success":true,"message":"Done.","data":null})";

// A player with five tokens, loaded against the fake server.
struct SpinScene {
    FakeHttpServer fake;
    LoadScene scene{record(), options(fake)};
    core::GameManager& root = scene.root();
    economy::TheWheel& wheel = root.theWheel();

    static QJsonObject record() {
        QJsonObject r = account::newPlayerRecord();
        r["Username"] = "Ann";
        r["TimeSince"] = LoadScene::kNow - 10;
        r["WheelToken"] = 5;
        return r;
    }
    static LoadScene::Options options(const FakeHttpServer& server) {
        LoadScene::Options o;
        o.address = server.address();
        return o;
    }
    bool waitFor(int requests) {
        return QTest::qWaitFor([&] { return fake.count() >= requests; }, 5000);
    }
    // The load's save and its score answered, and the save's run over.
    bool finishLoadSave() {
        fake.answer(0, 200, kOk);
        if (!waitFor(2)) return false;
        fake.answer(1, 200, kOk);
        return QTest::qWaitFor(
            [&] {
                scene.loop.advance(1);
                return root.CurrentlySaving == 0;
            },
            5000);
    }
};
} // namespace

TEST(WheelSave, ASpinSavesTheTokensLeftAfterItUnlessASaveIsInFlight) {
    SpinScene s;
    auto& [fake, scene, root, wheel] = s;
    wheel.PlayWheelAnim->setChecked(false);

    // The load's own save is still out: the spin goes on without another.
    ASSERT_TRUE(s.waitFor(1));
    ASSERT_EQ(root.CurrentlySaving, 1);
    wheel.Button->click();
    EXPECT_EQ(wheel.WheelToken, 4);
    QTest::qWait(100);
    EXPECT_EQ(fake.count(), 1);

    ASSERT_TRUE(s.finishLoadSave());
    wheel.Button->click();
    EXPECT_EQ(wheel.WheelToken, 3);
    ASSERT_TRUE(s.waitFor(3));
    const QJsonObject sent = fake.request(2).json();
    EXPECT_EQ(sent["action"], "updatePlayerRecords");
    EXPECT_EQ(sent["primaryRecord"].toObject()["WheelToken"].toDouble(), 3);
}

// Closing the game while the wheel turns: the spin's token is already spent and saved, so
// the leave pays the spin out first and its record carries the prize.
TEST(WheelSave, LeavingDuringASpinPaysItOutBeforeTheLastRecordIsBuilt) {
    SpinScene s;
    auto& [fake, scene, root, wheel] = s;
    ASSERT_TRUE(s.waitFor(1));
    ASSERT_TRUE(s.finishLoadSave());

    wheel.Button->click();
    ASSERT_TRUE(wheel.AnimationPlayer->playing());
    ASSERT_TRUE(s.waitFor(3));
    std::vector<bool> left;
    scene.upload().saveBeforeLeaving([&](bool saved) { left.push_back(saved); });
    EXPECT_FALSE(wheel.AnimationPlayer->playing());
    EXPECT_TRUE(wheel.RewardCallout->visible());
    EXPECT_FALSE(wheel.Button->disabled());
    // The spin's own save and its score go first; the leave's record follows them.
    int leave = -1;
    const auto next = [&](int i) {
        return QTest::qWaitFor(
            [&] {
                scene.loop.advance(1);
                return fake.count() > i;
            },
            5000);
    };
    for (int i = 2; leave < 0 && next(i); ++i) {
        if (fake.request(i).json()["action"] == "updatePlayerRecords" && i > 2) leave = i;
        fake.answer(i, 200, kOk);
    }
    ASSERT_GT(leave, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return left == std::vector<bool>{true}; }, 5000));
    const QJsonObject sent = fake.request(leave).json()["primaryRecord"].toObject();
    EXPECT_EQ(sent["WheelToken"].toDouble(), 4);
    const QJsonObject now = account::saveRecord(root, LoadScene::kNow);
    for (const char* key :
         {"Gold", "Mana", "Wood", "Herbs", "Ore", "ArmoryCost", "Goblin", "Titles"})
        EXPECT_EQ(sent[key], now[key]) << key;

    // Nothing is paid a second time when the frames run on.
    const qint64 gold = root.Gold, mana = root.Mana, ore = root.Ore;
    scene.loop.advance(300);
    EXPECT_EQ(root.Gold, gold);
    EXPECT_EQ(root.Mana, mana);
    EXPECT_EQ(root.Ore, ore);
}
