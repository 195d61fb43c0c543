// The version and log-out polls of the main scene, against the real server with the world
// record each test sets.
#include "account/polls.h"
#include "core/auto_grinder.h"
#include "engine/rich_label.h"
#include "engine/timer.h"
#include "panels_scene.h"

#include <cmath>

using testing_support::PanelsScene;

namespace {

brimvale::server::ServerConfig world(const std::string& preferred, const std::string& order) {
    brimvale::server::ServerConfig config;
    config.preferredVersion = preferred;
    // The log-out order travels in the minimumVersion field of the world record, so the text given
    // here is what the log-out poll reads.
    config.minimumVersion = order;
    return config;
}

account::Polls& polls(PanelsScene& s) {
    return s.find<account::Polls>("Polls");
}

// One tick of the version poll, its answer heard.
void versionTick(PanelsScene& s) {
    // Calls the timer's handler directly, so a test gets a tick without running the frames up to
    // it.
    polls(s)._on_update_timer_timeout();
    ASSERT_TRUE(PanelsScene::answered(polls(s).updateChannel()));
}

TEST(VersionPoll, TheVersionSeenAtLoginNeverOpensTheWindow) {
    // The game's own version text plays no part: only the one fetched at login counts.
    PanelsScene s(world("Release 9.99", ""));
    s.addPlayer("Ann", "pw");
    s.start("Ann", "pw", "Release 9.99");
    // A town without a name is held for that reason alone, so it gets one. Otherwise the paused
    // check below would say nothing about the window.
    s.root().TownName = QStringLiteral("Oakrest");
    s.frames(1);
    // Switched on by hand to show that the poll leaves it alone when the versions agree.
    s.root().autoGrinder().Toggled = 1;
    versionTick(s);
    EXPECT_FALSE(polls(s).UpdateWindow->visible());
    EXPECT_EQ(s.root().autoGrinder().Toggled, 1);
    EXPECT_FALSE(s.root().townTimer().paused());
    EXPECT_EQ(s.root().CurrentlySaving, 0);
}

TEST(VersionPoll, ANewReleaseStopsTheGrinderSavesAndHoldsTheTownWhileTheWindowIsOpen) {
    // The server says 1.62 while start() records 1.61 as the version seen at login, so the first
    // tick finds a difference.
    PanelsScene s(world("Release 1.62", ""));
    s.addPlayer("Ann", "pw");
    s.start("Ann", "pw");
    s.root().TownName = QStringLiteral("Oakrest");
    s.frames(1);
    ASSERT_FALSE(s.root().townTimer().paused());
    core::AutoGrinder& grinder = s.root().autoGrinder();
    grinder.show();
    grinder.click();
    s.frames(1);
    ASSERT_TRUE(s.root().grindButton().disabled());
    versionTick(s);
    account::Polls& p = polls(s);
    // Switched off as by its button: the captions and the grind buttons say "off".
    EXPECT_EQ(grinder.Toggled, 0);
    EXPECT_EQ(grinder.text(), "Auto-Grinder: off");
    EXPECT_EQ(s.root().grindButton().text(), "Grind");
    EXPECT_FALSE(s.root().grindButton().disabled());
    // Read straight after the tick, while the upload is still running.
    EXPECT_EQ(s.root().CurrentlySaving, 1) << "the save button's upload has started";
    EXPECT_FALSE(p.UpdateWindow->find<engine::RichLabel>("Label")->text().contains("was saved"))
        << "the banner, not the window, says whether the upload was taken";
    EXPECT_TRUE(s.root().townTimer().paused());
    EXPECT_TRUE(p.UpdateWindow->visible());
    EXPECT_TRUE(p.UpdateButton2->disabled());

    p.UpdateButton->click();
    EXPECT_EQ(s.platform.urls, QStringList{"https://store.example/brimvale"});
    EXPECT_TRUE(p.UpdateWindow->visible());

    // Sixty frames make a second. Stopping two frames short and then running two more places the
    // release of the button at the end of the delay, with a little room for rounding.
    s.frames(int(account::Polls::kNoButtonSeconds * 60) - 2);
    EXPECT_TRUE(p.UpdateButton2->disabled());
    s.frames(2);
    EXPECT_FALSE(p.UpdateButton2->disabled());
    p.UpdateButton2->click();
    EXPECT_FALSE(p.UpdateWindow->visible());
    EXPECT_TRUE(p.updateTimer().running());
    EXPECT_FALSE(s.root().townTimer().paused()) << "the closed window gives the town back";

    // The difference stays: the next tick opens the window again, and a nameless town stays
    // held after it closes.
    versionTick(s);
    EXPECT_TRUE(p.UpdateWindow->visible());
    // Cleared while the window is open, so at closing the missing name is the one reason left to
    // hold the town.
    s.root().TownName.clear();
    s.frames(int(account::Polls::kNoButtonSeconds * 60));
    p.UpdateButton2->click();
    EXPECT_TRUE(s.root().townTimer().paused());
}

TEST(VersionPoll, OnlyGravelmossMeetsTheRatOnOneTickInFive) {
    for (const char* name : {"Gravelmoss", "gravelmoss", "Ann"}) {
        PanelsScene s;
        s.addPlayer(QString::fromLatin1(name), "pw");
        s.start(QString::fromLatin1(name), "pw");
        account::Polls& p = polls(s);
        // Two ticks are scripted from the five values 0 to 4: the 3 shows nothing and the 0 brings
        // the rat. Other names, "gravelmoss" in small letters included, leave both draws unused,
        // hence the 2 pending.
        s.rng.expect(0, 4, 3).expect(0, 4, 0);
        p._on_update_timer_timeout();
        EXPECT_FALSE(p.Buffrat->visible()) << name;
        p._on_update_timer_timeout();
        const bool gravelmoss = QString::fromLatin1(name) == "Gravelmoss";
        EXPECT_EQ(p.Buffrat->visible(), gravelmoss) << name;
        EXPECT_EQ(s.rng.pending(), gravelmoss ? 0u : 2u) << "no draw for another name";
        ASSERT_TRUE(PanelsScene::answered(p.updateChannel()));
    }
}

TEST(LogoutPoll, TheServersOrderSendsTheGameToTheLogoutScreenWithoutSaving) {
    struct Case {
        std::string order;
        QString name;
        bool out;
    };
    // The player's name is put in small letters before the comparison and the order is not: "ANN"
    // becomes "ann" and matches "ann", but the order "Ann" equals no such name. "Emergency"
    // applies whatever the name.
    const Case cases[] = {
        {"Emergency", "Ann", true}, {"ann", "Ann", true},
        {"ann", "ANN", true},       {"Ann", "Ann", false}, // a capital letter matches nobody
        {"bob", "Ann", false},      {"", "Ann", false},
    };
    for (const Case& c : cases) {
        PanelsScene s(world("Release 1.61", c.order));
        s.addPlayer(c.name, "pw");
        s.start(c.name, "pw");
        account::Polls& p = polls(s);
        // A copy from before the tick, to show that a forced log-out leaves the fetched record as
        // it was.
        const QJsonObject fetched = s.saves.FetchedData;
        // The first tick comes with the scene's layout, the rest every 60 s.
        s.frames(int(account::Polls::kFirstLogoutPeriod * 60));
        ASSERT_TRUE(PanelsScene::answered(p.emergencyChannel()));
        EXPECT_EQ(s.forcedLogOuts, c.out ? 1 : 0) << c.order << " " << c.name.toStdString();
        EXPECT_EQ(p.emergencyTimer().waitTime(), account::Polls::kLogoutPeriod);
        EXPECT_EQ(s.root().CurrentlySaving, 0) << "nothing is saved first";
        EXPECT_EQ(s.saves.Username, c.name) << "the store keeps its fields";
        EXPECT_EQ(s.saves.FetchedData, fetched);
    }
}

TEST(LogoutPoll, AsksAgainEveryMinuteAfterTheFirstTick) {
    PanelsScene s(world("Release 1.61", ""));
    s.addPlayer("Ann", "pw");
    s.start("Ann", "pw");
    account::Polls& p = polls(s);
    // start() has already used up part of the first period, so the rest is read from the timer.
    // Rounding up to whole frames makes sure the tick falls inside: 0.51 s is 30.6 frames, so 31
    // are run.
    s.frames(int(std::ceil(p.emergencyTimer().timeLeft() * 60)));
    ASSERT_TRUE(PanelsScene::answered(p.emergencyChannel()));
    EXPECT_EQ(s.forcedLogOuts, 0);
    EXPECT_NEAR(p.emergencyTimer().timeLeft(), account::Polls::kLogoutPeriod, 0.05);
    // One frame short of the minute leaves about 0.017 s, below the 0.05 s limit. Had the timer
    // already ticked, nearly the full period would be left.
    s.frames(int(account::Polls::kLogoutPeriod * 60) - 1);
    EXPECT_LT(p.emergencyTimer().timeLeft(), 0.05) << "no tick before the minute is up";
    s.frames(1);
    EXPECT_NEAR(p.emergencyTimer().timeLeft(), account::Polls::kLogoutPeriod, 0.05)
        << "the second tick has started the next minute";
    ASSERT_TRUE(PanelsScene::answered(p.emergencyChannel()));
}

} // namespace
