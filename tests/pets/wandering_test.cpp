/*
 * Tests the dogs that wander about their panel and the button that leads there. A press on the
 * menu button rolls for showing the dog button, and pressing that one opens the panel. Inside,
 * frames move a dog along its heading, a timer draws new headings, and petting a dog logs a line
 * and grants its title once. Draws come from the scene's scripted source, except where a test
 * hands the dogs one of their own.
 */
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "core/notification.h"
#include "pets/wandering_pets.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// The references are bound in declaration order: scene first, then dogs, then the two dogs reached
// through its pointers. Moving one above what it reads from would use an unbound reference.
struct WanderTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    shell::Navigation& nav = scene.find<shell::Navigation>("Canvas/Navigation");
    pets::PetDogs& dogs = scene.find<pets::PetDogs>("Canvas/PetDogs");
    pets::DogWander& corgi = *dogs.Corgi;
    pets::DogWander& wolf = *dogs.Wolf;

    // Puts a dog in a known state without waiting for its timer. Direction 1 is left or up and 2
    // is right or down, while 0 and 3 both stand still on that axis. A speed is the distance
    // covered in one frame.
    void head(pets::DogWander& dog, QPointF at, qint64 x, qint64 y, qint64 xSpeed, qint64 ySpeed) {
        dog.setPosition(at);
        dog.XDirection = x;
        dog.YDirection = y;
        dog.XSpeed = xSpeed;
        dog.YSpeed = ySpeed;
    }
};

TEST_F(WanderTest, MenuPressesBringTheButtonUpOnlyForAnActiveDog) {
    struct Case {
        const char* active;
        qint64 draw;
        const char* icon; // nullptr: stays hidden
        QColor tint;
    };
    // A draw of 0 is not enough by itself, the active pet must also be one of the dogs. The roll
    // is made even for the Toad and for no pet at all, as expectAllUsed() confirms at the end.
    const Case cases[] = {
        {"Magma Corgi", 0, "assets/pets/temppets/magmacorgi.png", QColor::fromRgbF(1, 0.6f, 0, 1)},
        {"Timberwolf", 0, "assets/pets/timberwolf.png", QColor::fromRgbF(1, 1, 1, 1)},
        {"Timberwolf", 1, nullptr, {}},
        {"Toad", 0, nullptr, {}},
        {"", 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        // A button once shown stays up, so without this a hit in one case would carry over into
        // the next.
        nav.DogButton->hide();
        root.ActivePet = c.active;
        scene.rng().expect(0, 99, c.draw);
        nav.MenuButton->press();
        EXPECT_EQ(nav.DogButton->visible(), c.icon != nullptr) << c.active << c.draw;
        if (c.icon) {
            EXPECT_EQ(nav.DogButton->icon(), c.icon);
            EXPECT_EQ(nav.DogButton->modulate(), c.tint);
        }
    }
    scene.rng().expectAllUsed();
}

TEST_F(WanderTest, AShownButtonStaysThroughMorePressesUntilAPanelOpens) {
    root.ActivePet = "Timberwolf";
    // One draw for each of the three presses: the menu rolls even while the button is already up.
    scene.rng().expect(0, 99, 0).expect(0, 99, 42).expect(0, 99, 7);
    nav.MenuButton->press();
    root.ActivePet = "Toad";
    nav.MenuButton->press();
    nav.MenuButton->press();
    EXPECT_TRUE(nav.DogButton->visible());
    scene.rng().expectAllUsed();
    nav.DogButton->press();
    scene.rng().fallBackTo(5);
    scene.advance(12);
    EXPECT_FALSE(nav.DogButton->visible());
    EXPECT_EQ(dogs.position(), QPointF(0, 180));
}

TEST_F(WanderTest, StepsTurnAtTheBoundsAndPickTheirAnimation) {
    root.FlamingCorgi = 1;
    scene.rng().fallBackTo(9);
    // Left from x = 61 at speed 10 steps past the bound to 51, then turns on the next frame.
    head(corgi, {61, 300}, 1, 0, 10, 4);
    scene.advance();
    EXPECT_EQ(corgi.position(), QPointF(51, 300));
    EXPECT_EQ(corgi.Sprite->animation(), "Waddle");
    // Turning takes a whole frame: the direction flips while the position stays at 51, and the
    // step back to 61 comes with the frame after.
    scene.advance();
    EXPECT_EQ(corgi.XDirection, 2);
    EXPECT_EQ(corgi.position(), QPointF(51, 300));
    scene.advance();
    EXPECT_EQ(corgi.position(), QPointF(61, 300));

    // Down to the lower bound and back up; x still with direction 3.
    head(corgi, {300, 760}, 3, 2, 5, 7);
    // The first frame steps from 760 to 767 and the second only turns, so the overshoot is still
    // visible. The checks from 118 to 111 and from 649 to 652 work the same way.
    scene.advance(2);
    EXPECT_EQ(corgi.position(), QPointF(300, 767));
    EXPECT_EQ(corgi.YDirection, 1);
    head(corgi, {300, 118}, 0, 1, 5, 7);
    scene.advance(2);
    EXPECT_EQ(corgi.position(), QPointF(300, 111));
    EXPECT_EQ(corgi.YDirection, 2);
    head(corgi, {649, 200}, 2, 0, 3, 1);
    scene.advance(2);
    EXPECT_EQ(corgi.position(), QPointF(652, 200));
    EXPECT_EQ(corgi.XDirection, 1);

    head(corgi, {300, 300}, 3, 0, 5, 5);
    scene.advance();
    EXPECT_EQ(corgi.position(), QPointF(300, 300));
    EXPECT_EQ(corgi.Sprite->animation(), "idle");
}

TEST_F(WanderTest, TimerDrawsANewHeadingAndItsNextPeriod) {
    testing_support::ScriptedRng headings;
    dogs.setWanderSource(headings);
    // The order is fixed: x direction, y direction, x speed, y speed, then the seconds until the
    // next change. The speeds 7 and 3 differ so that swapped axes would show.
    headings.expect(0, 3, 2).expect(0, 3, 1).expect(1, 10, 7).expect(1, 10, 3).expect(1, 2, 2);
    wolf.Timer->timeout();
    headings.expectAllUsed();
    EXPECT_EQ(wolf.XDirection, 2);
    EXPECT_EQ(wolf.YDirection, 1);
    EXPECT_EQ(wolf.XSpeed, 7);
    EXPECT_EQ(wolf.YSpeed, 3);
    // The last draw becomes the new period, and the timer has to run again or the dog would keep
    // this heading for good.
    EXPECT_DOUBLE_EQ(wolf.Timer->timeLeft(), 2);
    EXPECT_TRUE(wolf.Timer->running());
}

TEST_F(WanderTest, OnlyOwnedDogsShowAndAHiddenOneNeverComesBack) {
    root.Timberwolf = 1;
    root.ActivePet = "Timberwolf";
    scene.rng().fallBackTo(4);
    scene.advance();
    EXPECT_TRUE(wolf.visible());
    EXPECT_FALSE(corgi.visible());
    // The first frame has already hidden the corgi, so owning it from now on does not bring it
    // back in this scene. That is why the second scene sets its flags before start-up.
    root.FlamingCorgi = 1;
    scene.advance(3);
    EXPECT_FALSE(corgi.visible());
    // Whichever dog is active, both show when both were owned from the start.
    TestScene both({.beforeStartUp = [](TestScene& s) {
        s.root().FlamingCorgi = 1;
        s.root().Timberwolf = 1;
        s.root().ActivePet = "Magma Corgi";
    }});
    both.rng().fallBackTo(4);
    both.advance();
    auto& bothDogs = both.find<pets::PetDogs>("Canvas/PetDogs");
    EXPECT_TRUE(bothDogs.Corgi->visible());
    EXPECT_TRUE(bothDogs.Wolf->visible());
}

TEST_F(WanderTest, PettingLogsALineAndGivesTheTitleOnce) {
    root.Timberwolf = 1;
    root.FlamingCorgi = 1;
    core::LootLog& log = root.lootLog();
    root.lootLogFiltering().NewPet = 0; // the petting line ignores every filter
    log.clear();
    const int pops = root.notification().plays();
    // The draw picks the line to log, and each dog has its own set: 5 gives drooling for the wolf
    // but warmth for the corgi.
    scene.rng().expect(0, 5, 5);
    wolf.Button->press();
    EXPECT_EQ(root.Titles.value("DogLoverWolf"), 1);
    EXPECT_EQ(root.Titles.value("DogLoverCorgi"), 0);
    EXPECT_EQ(log.text(), "\nEurgh! [color=cornflowerblue]Timberwolf[/color] drooled on your hand!"
                          "\nGained [color=cornflowerblue]The Doglover - Wolf[/color] Title");
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=cornflowerblue]\nThe Doglover - Wolf[/color]\nTitle Earned!");
    EXPECT_EQ(root.notification().plays(), pops + 1);

    // The wolf's title is already held, so this petting adds only its line and no pop-up.
    scene.rng().expect(0, 5, 0);
    wolf.Button->press();
    EXPECT_TRUE(log.text().endsWith(
        "Title\n[color=cornflowerblue]Timberwolf[/color] thinks you're the bees knees!"));
    EXPECT_EQ(root.notification().plays(), pops + 1);

    // With the title filter off the corgi's title still comes, without its line.
    root.lootLogFiltering().GainTitle = 0;
    log.clear();
    scene.rng().expect(0, 5, 5);
    // The corgi has a title key of its own, which petting the wolf did not use up. Its pop-up
    // still plays, as the filter covers only the log line.
    corgi.Button->press();
    EXPECT_EQ(log.text(), "\nOuch! [color=cornflowerblue]Magma Corgi[/color] is really warm!");
    EXPECT_EQ(root.Titles.value("DogLoverCorgi"), 1);
    EXPECT_EQ(root.notification().plays(), pops + 2);
    scene.rng().expectAllUsed();
}

} // namespace
