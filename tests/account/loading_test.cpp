/*
 * Checks the loading bar, the turning helmet icon, the start of analytics and two pictures that
 * depend on a name or a save. Time moves only when a test advances the frame loop, so the moment
 * of each change can be checked to the frame. Random draws come from a script that lists each
 * expected range with its result, which fixes the order and number of draws as well as the
 * outcome. A test therefore writes its script before the frames that use it.
 */
#include "account/loading_screen.h"
#include "account/name_eggs.h"
#include "account/save_manager.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/label.h"
#include "engine/platform.h"
#include "engine/progress_bar.h"
#include "engine/timer.h"
#include "scripted_rng.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The services are built from the four members above them, and members are initialised in the
// order they are declared, so services must stay last. Objects under test are created after the
// rig and so are destroyed before it.
struct Rig {
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    engine::Services services{loop, rng, clock, platform};
};

constexpr int kFramesPerTick = 6; // the bar's 0.1 s period at 60 frames a second

} // namespace

TEST(LoadingScreen, BarFillsInRandomStepsUnderRandomPhrasesThenEntersOnce) {
    Rig r;
    account::LoadingScreen screen(r.services);
    QSignalSpy entered(&screen, &account::LoadingScreen::mainSceneRequested);
    screen._ready();
    // Six largest steps reach 90; the seventh stops at 100, not 105.
    for (int i = 0; i < 7; ++i)
        r.rng.expect(1, 15, 15).expect(0, 22, i == 6 ? 22 : i);
    // Every tick draws the step first and the phrase second. The phrase index equals i here, so
    // each tick must show its own entry of the list.
    for (int i = 0; i < 6; ++i) {
        r.loop.advance(kFramesPerTick);
        EXPECT_EQ(screen.ProgressBar->value(), 15 * (i + 1));
        EXPECT_EQ(screen.RandomShoutout->text(), account::LoadingScreen::RandomWords[i]);
    }
    r.loop.advance(kFramesPerTick);
    EXPECT_EQ(screen.ProgressBar->value(), 100);
    EXPECT_EQ(screen.RandomShoutout->text(), "Randomizing Random Events, Randomly");
    r.rng.expectAllUsed();

    // A full bar draws nothing more and says it is entering.
    r.loop.advance(kFramesPerTick);
    EXPECT_EQ(screen.RandomShoutout->text(), "Entering World...");
    EXPECT_EQ(entered.count(), 0);
    // The request comes 60 frames after the bar filled, not after the text changed: 6 frames have
    // passed already, 53 more make 59, and the next one sends it.
    r.loop.advance(60 - kFramesPerTick - 1);
    EXPECT_EQ(entered.count(), 0);
    r.loop.advance(1);
    EXPECT_EQ(entered.count(), 1);
    // Ten more seconds of ticks on a full bar must neither ask for the scene again nor draw.
    r.loop.advance(600);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(r.rng.pending(), 0u);
}

TEST(LoadingScreen, SmallestStepsTakeAHundredTicks) {
    Rig r;
    account::LoadingScreen screen(r.services);
    screen._ready();
    // Steps of 1 are the slowest case, and the same phrase may be drawn again and again: 99 ticks
    // give 99, and one more gives 100.
    for (int i = 0; i < 100; ++i)
        r.rng.expect(1, 15, 1).expect(0, 22, 5);
    r.loop.advance(99 * kFramesPerTick);
    EXPECT_EQ(screen.ProgressBar->value(), 99);
    r.loop.advance(kFramesPerTick);
    EXPECT_EQ(screen.ProgressBar->value(), 100);
    // The size must agree with the drawn range, 0 to 22.
    EXPECT_EQ(screen.RandomWords.size(), 23);
    r.rng.expectAllUsed();
}

TEST(ServerHelmet, PicksItsIconOnceAndTurnsADegreeAFrame) {
    Rig r;
    account::ServerHelmet helmet(r.services, nullptr);
    r.rng.expect(0, 9, 7);
    helmet._ready();
    EXPECT_EQ(helmet.texture(), "assets/ringicon.png");
    r.loop.advance(90);
    EXPECT_DOUBLE_EQ(helmet.rotation(), 90);
    // 90 + 360 = 450 degrees, which wraps back to 90 instead of growing without end.
    r.loop.advance(360);
    EXPECT_DOUBLE_EQ(helmet.rotation(), 90); // a full turn every six seconds
    EXPECT_EQ(helmet.texture(), "assets/ringicon.png");
    r.rng.expectAllUsed();
}

TEST(AnalyticsStart, StartsOnlyOnAndroidWithWellFormedSettings) {
    const QString id = QStringLiteral("App_ID123");
    const QString key(64, u'k');
    struct Case {
        const char* os;
        QString id, key;
        bool started;
    };
    // Each refused Android row breaks one rule or leaves the settings out: a key of 63 characters
    // is too short, an underscore is not allowed in the key though it is in the id, and a space
    // spoils the id.
    const Case cases[] = {
        {"Android", id, key, true},
        {"Linux", id, key, false},
        {"Windows", id, key, false},
        {"Android", {}, {}, false},
        {"Android", id, key.left(63), false},
        {"Android", QStringLiteral("App ID123"), key, false},
        {"Android", id, key.left(63) + u'_', false},
    };
    for (const Case& c : cases) {
        engine::RecordingPlatform platform;
        platform.os = QString::fromLatin1(c.os);
        account::AnalyticsStart start(platform, c.id, c.key, nullptr);
        EXPECT_EQ(start._ready(), c.started) << c.os << ' ' << c.id.toStdString();
        EXPECT_EQ(platform.analytics, c.started ? QStringList{id} : QStringList{});
    }
}

TEST(NameEggs, CorvinaLabelShowsOnceTheStoreMarksHerSave) {
    Rig r;
    QTemporaryDir dir;
    account::SaveManager saves{account::DataFolder(dir.path())};
    account::CorvinaEasteregg label(r.loop, saves, nullptr);
    r.loop.advance(5);
    EXPECT_FALSE(label.visible());
    // The label reads the mark again as frames pass, so setting it after the label was made is
    // enough.
    saves.CorvinaCheck = 1;
    r.loop.advance(1);
    EXPECT_TRUE(label.visible());
}

TEST(NameEggs, LangriefShowsOnlyToTheExactNameOnADrawOfZero) {
    struct Case {
        const char* name;
        qint64 draw;
        bool shown;
    };
    const Case cases[] = {
        {"Gravelmoss", 0, true},  {"Gravelmoss", 1, false}, {"Gravelmoss", 9, false},
        {"gravelmoss", 0, false}, {"GravelMoss", 0, false}, {"Gravelmoss ", 0, false},
        {"Ann", 0, false},
    };
    for (const Case& c : cases) {
        testing_support::ScriptedRng rng;
        rng.expect(0, 9, c.draw);
        account::Langrief sprite(nullptr);
        EXPECT_FALSE(sprite.visible());
        sprite._ready(rng, QString::fromUtf8(c.name));
        EXPECT_EQ(sprite.visible(), c.shown) << c.name << ' ' << c.draw;
        // The draw is used up for every name, even one that can never match, so the name does not
        // change how many draws are made.
        rng.expectAllUsed();
    }
}
