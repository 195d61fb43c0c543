/*
 * Checks a window that asks for a name, a welcome-back panel that reports the time away and draws
 * a daily bonus, and a small file that keeps five values. The window and the panel update
 * themselves as frames pass, so the tests set fields, advance the scene and only then look. The
 * file handlers need no scene: those over one folder share nothing but the file, which is how a
 * load is told apart from values still in memory.
 */
#include "account/legacy_files.h"
#include "account/legacy_windows.h"
#include "core/game_manager.h"
#include "core/particle_emitter.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/rich_label.h"
#include "test_scene.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using testing_support::TestScene;

TEST(UsernameWindow, ConfirmWaitsForATypedNameThenSetsItAndHides) {
    TestScene s;
    account::UsernameWindow w(s.root(), s.root().canvas());
    w.show();
    s.advance();
    // The button's state follows the text field frame by frame, so a frame has to pass after the
    // window is shown and again after typing.
    EXPECT_TRUE(w.Button->disabled());
    w.Button->click();
    EXPECT_TRUE(w.visible());

    w.LineEdit->setText("Quill");
    s.advance();
    EXPECT_FALSE(w.Button->disabled());
    w.Button->click();
    EXPECT_EQ(s.root().Username, "Quill");
    EXPECT_FALSE(w.visible());
}

TEST(UsernameWindow, TheDeveloperNameIsNotTakenByAnotherAccountInADeveloperBuild) {
    TestScene s;
    // The refusal leaves the old name in place and the window open, so another name can be typed.
    s.root().developerAccess = {"Vorel5826"}; // as a developer build sets it
    s.root().Username = "Ann";
    account::UsernameWindow w(s.root(), s.root().canvas());
    w.show();
    w.LineEdit->setText("Vorel5826");
    s.advance();
    w.Button->click();
    EXPECT_EQ(s.root().Username, "Ann");
    EXPECT_TRUE(w.visible());
}

TEST(WelcomeBackScript, AwayTimeAndClaimState) {
    struct Case {
        qint64 minutes;
        qint64 lastTimeAgo; // -1: never claimed
        const char* hours;
        bool drawn;
        bool streakReset;
    };
    // Minutes are cut down to whole hours: 125 gives 2 and 999 gives 16, while 5000, about 83
    // hours, reads MANY. A claim an hour ago blocks the bonus, one second over a day allows it,
    // and two full days, 172800 s, also reset the streak.
    const Case cases[] = {
        {30, -1, "<1", true, false},
        {125, 3600, "2", false, false},
        {5000, 86401, "MANY", true, false},
        {999, 172800, "16", true, true},
    };
    for (const Case& c : cases) {
        TestScene s;
        s.rng().fallBackTo(3);
        account::WelcomeBackScript w(s.root(), s.root().canvas());
        const qint64 now = s.clock().unixTime();
        // A LastTime of 0 stands for never claimed: it allows the bonus without reporting a lost
        // streak.
        w.LastTime = c.lastTimeAgo < 0 ? 0 : now - c.lastTimeAgo;
        w.ElapsedTime = c.minutes;
        s.advance();
        EXPECT_EQ(w.HasFired, 1);
        EXPECT_EQ(w.HoursGone->text(), c.hours) << c.minutes;
        EXPECT_EQ(w.StreaCallout->text().contains("streak has been reset"), c.streakReset)
            << c.minutes;
        if (!c.drawn) {
            EXPECT_EQ(w.BonusButton->text(),
                      "Daily Login already\nclaimed.\n\nCheck back tomorrow!");
            EXPECT_TRUE(w.BonusButton->disabled());
            EXPECT_EQ(w.BonusButton->modulate(), QColor::fromRgbF(0.8f, 0.2f, 0.2f, 1.0f));
            continue;
        }
        EXPECT_EQ(w.PossibleRewards.size(), 4);
        // 49 more picks, 0.05 s apart, then the particles and the button.
        s.loop().advanceSeconds(2.4);
        EXPECT_FALSE(w.WelcomeParticles->emitting());
        s.loop().advanceSeconds(0.2);
        EXPECT_TRUE(w.WelcomeParticles->emitting());
        EXPECT_TRUE(w.PossibleRewards.contains(w.BonusButton->text()));
        s.advance(60);
        EXPECT_EQ(w.HasFired, 1); // once per scene
    }
}

TEST(SnorgShellFile, SavesAndLoadsTheFiveValuesAndIgnoresAMissingOrShortFile) {
    QTemporaryDir dir;
    account::DataFolder folder(dir.path());
    account::SnorgShellHandler a(folder, nullptr);
    a.AssignedTime = 1767225600;
    a.AssignedResource = 2;
    a.AssignedValue = 5000;
    a.HasHint = 1;
    a.Shell = 3;

    account::SnorgShellHandler b(folder, nullptr);
    b.Loading = 1;
    b.Shell = 9;
    // Without a file the values stay as they are, but Loading still drops to 0.
    b.LoadData(); // no file yet
    EXPECT_EQ(b.Loading, 0);
    EXPECT_EQ(b.Shell, 9);

    ASSERT_TRUE(a.save());
    b.LoadData();
    EXPECT_EQ(b.AssignedTime, 1767225600);
    EXPECT_EQ(b.AssignedResource, 2);
    EXPECT_EQ(b.AssignedValue, 5000);
    EXPECT_EQ(b.HasHint, 1);
    EXPECT_EQ(b.Shell, 3);

    QFile f(folder.filePath("BrimvaleEasterEgg.save"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() / 2);
    f.close();
    // A fresh handler is used because b already holds the saved values. Its zeros show that a
    // cut-off file is not taken over in part.
    account::SnorgShellHandler c(folder, nullptr);
    c.LoadData();
    EXPECT_EQ(c.AssignedTime, 0);
    EXPECT_EQ(c.Shell, 0);
}
