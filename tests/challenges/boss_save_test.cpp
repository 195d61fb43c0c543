// The boss state through the save record: the save a kill asks for, and a fight cut off by
// leaving that comes back ready to be faced with its health.
#include "account/save_record.h"
#include "challenges/bosses.h"
#include "engine/button.h"
#include "engine/rich_label.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "fake_http_server.h"
#include "load_scene.h"

#include <QTest>
#include <gtest/gtest.h>

using testing_support::FakeHttpServer;
using testing_support::LoadScene;

namespace {
const QByteArray kOk = R"({"success":true,"message":"Done.","data":null})";

QJsonObject savedRecord() {
    QJsonObject record = account::newPlayerRecord();
    record["Username"] = "Ann";
    record["TimeSince"] = LoadScene::kNow - 10;
    return record;
}
} // namespace

TEST(BossSave, AKillSavesTheKillCountAndTheEmptySpawn) {
    FakeHttpServer fake;
    fake.onRequest = [&fake](int i) { fake.answer(i, 200, kOk); };
    LoadScene::Options options;
    options.address = fake.address();
    LoadScene scene(savedRecord(), options);
    // The start's own save: its record, then the details.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.count() >= 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            scene.loop.advance(1);
            return scene.root().CurrentlySaving == 0;
        },
        5000));

    challenges::Bosses& b = scene.root().bosses();
    b.CurrentBoss = 1;
    b.Spawning = 3;
    b.Repeating = 1;
    b.BossHealth = 1;
    b.BossMaxHealth = 80;
    b.Granted = 350;
    b.LootRolls = 2;
    b.GearTier = 1;
    const int before = fake.count();
    scene.loop.advance(1);
    ASSERT_EQ(scene.root().BossKC, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.count() > before; }, 5000));
    const QJsonObject request = fake.request(before).json();
    EXPECT_EQ(request["action"], "updatePlayerRecords");
    const QJsonObject record = request["primaryRecord"].toObject();
    EXPECT_EQ(record["BossKC"].toInteger(), 1);
    EXPECT_EQ(record["Spawning"].toInteger(), 0);
    EXPECT_EQ(record["CurrentBoss"].toInteger(), 0);
    EXPECT_EQ(record["SnorgTrophy"].toInteger(), b.SnorgTrophy);
    const qint64 resources = record["Gold"].toInteger() + record["Wood"].toInteger() +
                             record["Herbs"].toInteger() + record["Ore"].toInteger() +
                             record["Mana"].toInteger();
    EXPECT_GE(resources, 700) << "both resource rolls are in the record";
}

TEST(BossSave, AFightCutOffComesBackReadyWithItsHealthAndThreeLives) {
    QJsonObject record;
    {
        LoadScene first(savedRecord());
        challenges::Bosses& b = first.root().bosses();
        b.CurrentBoss = 2;
        b.Spawning = 3;
        b.BossHealth = 123;
        b.BossMaxHealth = 320;
        b.MaxBar = challenges::Bosses::kReadyMaxBar;
        b.Lives = 1;
        record = account::saveRecord(first.root(), LoadScene::kNow);
    }
    LoadScene second(record);
    second.loop.advance(1);
    challenges::Bosses& b = second.root().bosses();
    EXPECT_EQ(b.Spawning, 2);
    EXPECT_EQ(b.BossHealth, 123);
    EXPECT_TRUE(second.find<engine::Control>("Canvas/Bosses/FaceBoss").visible());
    second.find<engine::Button>("Canvas/Bosses/FaceBoss").click();
    second.loop.advance(1);
    EXPECT_EQ(second.find<engine::RichLabel>("Canvas/Bosses/BossFight/Lives").text(), "Lives: 3/3");
    EXPECT_EQ(b.Spawning, 3);
}

// A kill pays Granted once per loot roll, on the spot: a loaded value beyond what a spawn sets
// (1 to 3 rolls, the roster's amounts and gear tiers) would hold the game at the kill, so it
// loads as the new player's 0 like any other bad value.
TEST(BossSave, KillRewardsLoadOnlyWithinWhatASpawnSets) {
    struct Case {
        const char* key;
        double stored;
        qint64 loaded;
    };
    const Case cases[] = {
        {"LootRolls", 0, 0},
        {"LootRolls", 1, 1},
        {"LootRolls", 3, 3},
        {"LootRolls", 4, 0},
        {"LootRolls", 4503599627370496.0, 0},
        {"LootRolls", -1, 0},
        {"GearTier", 44, 44},
        {"GearTier", 45, 0},
        {"Granted", 150000000000.0, 150000000000},
        {"Granted", 150000000001.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        QJsonObject record = savedRecord();
        record["Spawning"] = 2;
        record["CurrentBoss"] = 1;
        record[c.key] = c.stored;
        LoadScene scene(record);
        challenges::Bosses& b = scene.root().bosses();
        const qint64 value = QLatin1String(c.key) == "LootRolls"  ? b.LootRolls
                             : QLatin1String(c.key) == "GearTier" ? b.GearTier
                                                                  : b.Granted;
        EXPECT_EQ(value, c.loaded);
        EXPECT_EQ(account::saveRecord(scene.root(), LoadScene::kNow)[c.key].toInteger(), c.loaded);
    }
}

TEST(BossSave, ALoadedBossOutsideTheRosterGoesBackToNoSpawn) {
    // The record's boss is none of the twelve: 13 is out of range and loads as no boss.
    for (qint64 spawning : {1, 2, 3}) {
        SCOPED_TRACE(spawning);
        QJsonObject record = savedRecord();
        record["Spawning"] = double(spawning);
        record["CurrentBoss"] = 13;
        record["MaxBar"] = challenges::Bosses::kReadyMaxBar;
        record["NumberOfIcons"] = 4;
        LoadScene scene(record);
        scene.loop.advance(1);
        challenges::Bosses& b = scene.root().bosses();
        EXPECT_EQ(b.Spawning, 0);
        EXPECT_EQ(b.CurrentBoss, 0);
        EXPECT_TRUE(scene.find<engine::Control>("Canvas/Bosses/BossList").visible());
        EXPECT_FALSE(scene.find<engine::Control>("Canvas/Bosses/FaceBoss").visible());
        EXPECT_TRUE(scene.root().randomEvent().RandomEventTimer->running());
        EXPECT_FALSE(scene.root().randomEvent().RandomEventTimer->paused());
        // The next save writes the repaired state.
        const QJsonObject saved = account::saveRecord(scene.root(), LoadScene::kNow);
        EXPECT_EQ(saved["Spawning"].toInteger(), 0);
        EXPECT_EQ(saved["CurrentBoss"].toInteger(), 0);
        EXPECT_EQ(saved["NumberOfIcons"].toInteger(), 0);
    }
}
