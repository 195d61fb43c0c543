/*
 * Presses the crucible's ascend button and its "Yes" in a complete game scene, runs the frames
 * that follow and checks what the game has become. A "Yes" takes one of two paths. Normally it
 * resets the run at once, freezes the controls and plays the cut-scene that leads to the offers;
 * with everything completed it first plays the ending, which opens the confirmation again for a
 * second answer. Time passes only when a test advances the scene, so waits are exact frame counts.
 * Random draws come from a seeded fallback, with single results scripted just before the step that
 * draws them.
 */
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "challenges/monolith.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "core/particle_emitter.h"
#include "economy/ascension_cinematic.h"
#include "economy/ending.h"
#include "economy/offer_buttons.h"
#include "economy/offers.h"
#include "economy/wheel.h"
#include "engine/markup.h"
#include "engine/timer.h"
#include "events/random_event.h"
#include "pets/steeds.h"
#include "shell/navigation.h"
#include "shell/shortcuts.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using challenges::Crucible;
using economy::AscensionCinematic;
using economy::AscensionReward;
using economy::EndingButton;
using testing_support::TestScene;

namespace {

// The frame rate behind all waits given in seconds. The event test writes its one-frame timer as
// 1.0 / 60, so the two have to agree.
constexpr int kFps = 60;

// Everything the ending asks for.
void completeEverything(core::GameManager& root) {
    // Reaches the titles already in the map, and has to come before the next line, which takes one
    // of them back.
    for (auto& title : root.Titles)
        title.second = 1;
    // The ending itself awards this title, so it starts unowned. Left at 1, the checks for the
    // pop-up and the log line of a newly earned title would have nothing to see.
    root.Titles["The Deific"] = 0;
    // The ending wants these three tools at 4 exactly enough that a wand at 4.5 fails; the shovel
    // and the vessel are left alone because it does not look at them.
    for (const char* tool : {"Axe", "Pickaxe", "Wand"})
        root.Tools[QLatin1String(tool)] = 4;
    // The lowest count tried here that brings the ending: the table of cases below shows that 8 is
    // refused.
    root.DeificCount = 9;
    core::GameManager& g = root;
    // The pets and trophies come as pointers to members from the crucible's own lists, so this
    // helper follows those lists when they change.
    for (qint64 core::GameState::*pet : Crucible::endingPets())
        g.*pet = 1;
    for (qint64 challenges::Bosses::*trophy : Crucible::endingTrophies())
        g.bosses().*trophy = 1;
    pets::Steeds& s = g.steeds();
    // Level 10 in all four; a single steed at 9 is enough to keep the ending away.
    s.BeastialLevel = s.OmenLevel = s.CelestialLevel = s.RadiantLevel = 10;
}

// A fresh scene for each test, at the last demand with top gear, one press away from the
// confirmation. The references are bound in order of declaration, so the scene must stay the first
// member and the root must come before the crucible.
struct AscensionTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    Crucible& crucible = root.crucible();
    AscensionCinematic& cinematic = scene.find<AscensionCinematic>("Canvas/AscensionCinematic");
    AscensionReward& offers = scene.find<AscensionReward>("Canvas/AscensionReward");
    EndingButton& ending = scene.find<EndingButton>("Canvas/EndingButton");

    void SetUp() override {
        // Stopped before the first frame, so that this timer cannot go off during waits that run
        // to a minute and a half.
        root.monolith().pickTimer()->stop();
        // Draws of panels that run beside the ascension (town ticks, boss spawns) are not
        // this test's; the cut-scene's line draws are scripted where they matter.
        scene.rng().fallBackTo(7);
        for (auto& slot : root.Slots)
            slot.second = 16777216;
        // The demand and the gear are written straight into the state; the frame after them lets
        // the scene take both in before a test presses the ascend button.
        crucible.WhichDemand = 13;
        scene.advance();
    }

    // Adding 0.5 rounds to the nearest frame. 3.05 s is 183 frames, and a product that came out a
    // hair under 183 would otherwise be cut to 182.
    void seconds(double s) { scene.advance(int(s * kFps + 0.5)); }

    // A grind press fills the bar (a weak hand, so that one grind shows on it).
    void expectAGrindFillsTheBar() {
        // Power is worked out during a frame, so the weak gear needs one before the click.
        // Progress is zeroed after that frame, which leaves the click as the source of what is
        // measured.
        for (auto& slot : root.Slots)
            slot.second = 1;
        scene.advance();
        root.Progress = 0;
        root.grindButton().click();
        EXPECT_GT(root.Progress, 0);
    }

    // The assertion returns from this helper and not from the test, so after a failure here the
    // test body still runs on.
    void yes() {
        crucible.AscendButton->click();
        ASSERT_TRUE(crucible.AscendConfirm->visible());
        crucible.YesAscend->click();
    }
};

} // namespace

// "No" must leave no trace of the freeze: the ascend and grind buttons still work, the count stays
// at 0 and the cut-scene stays hidden.
TEST_F(AscensionTest, NoOnlyClosesTheConfirmation) {
    crucible.AscendButton->click();
    crucible.NoAscend->click();
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    EXPECT_FALSE(crucible.AscendButton->disabled());
    EXPECT_FALSE(root.grindButton().disabled());
    EXPECT_EQ(root.DeificCount, 0);
    EXPECT_FALSE(cinematic.visible());
}

// Gives the fields values that differ from those of a new run, so that a field the reset misses
// shows up. With only three ascensions the ending's conditions are not met, and the "Yes" resets
// directly.
TEST_F(AscensionTest, YesResetsTheRunAndKeepsWhatAscensionKeeps) {
    core::GameManager& g = root;
    g.DeificCount = 3;
    g.Gold = g.Mana = g.Ore = g.Wood = g.Herbs = 999;
    g.Mills = g.Armories = g.Stockpiles = 40;
    g.MillCost = g.ArmoryCost = g.StockpileCost = 5000;
    g.SteedFeed = 12;
    g.Forest = g.Lake = g.Desert = g.Volcano = g.Void = 1;
    g.TowerKeys = g.AncientKeys = 7;
    g.Tools["Axe"] = 4;
    g.Tools["Vessel"] = 6;
    g.GoldCharms = g.MManaCharms = 5;
    g.theWheel().WheelToken = 31;
    g.bosses().Lives = 1;
    g.bosses().Spawning = 2;
    g.bosses().CurrentBoss = 4;
    g.bosses().SnorgTrophy = 1;
    g.steeds().OmenLevel = 6;
    g.steeds().OmenMultiplier = 2.2;
    g.steeds().BeastialMultiplier = 16;
    g.steeds().CelestialCurrentXP = 400;
    g.Phoenix = 1;
    g.ActivePet = QStringLiteral("Phoenix");
    g.OmenQuest = 2;
    g.OmenShards = 4;
    g.Titles["The Traveller"] = 1;
    g.TownName = QStringLiteral("Mossbury");
    // Switched on and away from the Hills, so that the checks below can see the freeze turn the
    // grinder off and the reset move the player back.
    g.autoGrinder().press(); // switched on
    g.Location = QStringLiteral("Forest");

    yes();

    EXPECT_EQ(g.DeificCount, 4);
    for (const auto& slot : g.Slots)
        EXPECT_EQ(slot.second, 1);
    for (qint64 v : {g.Gold, g.Mana, g.Ore, g.Wood, g.Herbs, g.Mills, g.Armories, g.Stockpiles,
                     g.SteedFeed, g.Forest, g.Lake, g.Desert, g.Volcano, g.Void, g.TowerKeys,
                     g.AncientKeys, g.GoldCharms, g.MManaCharms, g.theWheel().WheelToken})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(g.MillCost, 100);
    EXPECT_EQ(g.StockpileCost, 100);
    // A new run holds the axe at 10, so the 4 is lost, while the vessel's 6 passes through the
    // reset untouched.
    EXPECT_EQ(g.Tools.value("Axe"), 10);
    EXPECT_EQ(g.Tools.value("Vessel"), 6);
    EXPECT_EQ(g.bosses().Lives, 3);
    EXPECT_EQ(g.bosses().Spawning, 0);
    EXPECT_EQ(g.bosses().CurrentBoss, 0);
    EXPECT_EQ(g.steeds().OmenLevel, 0);
    EXPECT_EQ(g.steeds().OmenMultiplier, 1);
    EXPECT_EQ(g.steeds().CelestialMultiplier, 1);
    // This multiplier goes back to 10 where the Omen and Celestial ones go back to 1; a common
    // starting value for the steeds would be wrong.
    EXPECT_EQ(g.steeds().BeastialMultiplier, 10);
    EXPECT_EQ(g.steeds().OmenTargetXP, 1000000);
    EXPECT_EQ(g.steeds().CelestialCurrentXP, 0);
    EXPECT_EQ(crucible.WhichDemand, 1);
    EXPECT_EQ(crucible.DemandCurrent, 0);
    EXPECT_EQ(crucible.DemandPower, 4);
    // Kept.
    EXPECT_EQ(g.bosses().SnorgTrophy, 1);
    EXPECT_EQ(g.Phoenix, 1);
    EXPECT_EQ(g.ActivePet, "Phoenix");
    EXPECT_EQ(g.OmenQuest, 2);
    EXPECT_EQ(g.OmenShards, 4);
    EXPECT_EQ(g.Titles.value("The Traveller"), 1);
    EXPECT_EQ(g.TownName, "Mossbury");

    // Frozen, at the Hills, with the cut-scene on.
    EXPECT_EQ(g.autoGrinder().Toggled, 0);
    // A braced list in a range-for needs one element type, hence the cast of the auto grinder to
    // the plain button type the others have.
    for (engine::Button* b : {static_cast<engine::Button*>(&g.autoGrinder()), &g.grindButton(),
                              &g.grindButton2(), &g.logButton(), crucible.AscendButton})
        EXPECT_TRUE(b->disabled()) << b->name().toStdString();
    for (const char* name :
         {"Canvas/KeyButton", "Canvas/BossButton", "Canvas/TownButton", "Canvas/GoldButton",
          "Canvas/RitualButton", "Canvas/Navigation/MenuButton"})
        EXPECT_TRUE(scene.find<engine::Button>(name).disabled()) << name;
    EXPECT_TRUE(g.townTimer().paused());
    EXPECT_EQ(g.Location, "Hills");
    EXPECT_TRUE(cinematic.visible());
    EXPECT_EQ(scene.find<shell::Navigation>("Canvas/Navigation").opened, 0);

    // Power and the demand's maximum are read after a frame, as they follow from the reset state.
    // With gear at 1 the base is 10, and four ascensions at 10% each make it 10 x (1 + 4 x 0.1) =
    // 14.
    scene.advance();
    EXPECT_EQ(g.Power, 14); // 10 x 1.4
    EXPECT_EQ(crucible.DemandMax, 500);
    EXPECT_EQ(scene.find<engine::Button>("Canvas/Navigation/VboxLeft/CrucibleButton").text(),
              "???");
    // The freeze has to outlast the moment of the reset: five seconds on, while the cut-scene
    // plays, the grind and the town are still held.
    seconds(5);
    EXPECT_TRUE(g.grindButton().disabled());
    EXPECT_TRUE(g.townTimer().paused());
}

TEST_F(AscensionTest, TheEndingNeedsEveryConditionOnce) {
    struct Case {
        const char* what;
        std::function<void(core::GameManager&)> spoil;
        bool ends;
    };
    // Each entry starts from a finished game and changes one thing, so a "false" points at that
    // condition. Entries that still end show what is not asked for, such as the corgi.
    const Case cases[] = {
        {"everything", [](core::GameManager&) {}, true},
        {"no Contributor", [](core::GameManager& g) { g.Titles["Contributor"] = 0; }, false},
        {"eight ascensions", [](core::GameManager& g) { g.DeificCount = 8; }, false},
        {"wand not at 4", [](core::GameManager& g) { g.Tools["Wand"] = 4.5; }, false},
        {"shovel and vessel untested",
         [](core::GameManager& g) { g.Tools["Shovel"] = g.Tools["Vessel"] = 10; }, true},
        {"dog-lover titles untested",
         [](core::GameManager& g) { g.Titles["DogLoverCorgi"] = g.Titles["DogLoverWolf"] = 0; },
         true},
        {"a pet missing", [](core::GameManager& g) { g.Warbler = 0; }, false},
        {"corgi not needed", [](core::GameManager& g) { g.FlamingCorgi = 0; }, true},
        {"a trophy missing", [](core::GameManager& g) { g.bosses().TheFirstTrophy = 0; }, false},
        {"a steed short", [](core::GameManager& g) { g.steeds().RadiantLevel = 9; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene per case keeps one case's spoiled state out of the next. The spoiling comes
        // after completion, which would overwrite it.
        TestScene fresh;
        fresh.rng().fallBackTo(3);
        fresh.root().monolith().pickTimer()->stop();
        completeEverything(fresh.root());
        c.spoil(fresh.root());
        EXPECT_EQ(fresh.root().crucible().fullCompletion(), c.ends);
    }
}

TEST_F(AscensionTest, AfterTheEndingYesResetsAndPlaysTheCutScene) {
    completeEverything(root);
    // Stands for an ending that has already run in this scene. The same finished state then takes
    // the reset path, and the count goes from 9 to 10.
    ending.EndingRunning = 1;
    yes();
    EXPECT_EQ(root.DeificCount, 10);
    EXPECT_TRUE(cinematic.visible());
}

// Advances frame by frame until `done` holds; fails after `limit` frames.
template <class F> void until(TestScene& scene, F done, int limit = 2000) {
    // The condition is tested before each frame, so one that holds already costs no time, and once
    // more after the loop, so one met in the last frame counts. The default limit is 2000 frames,
    // about 33 s.
    for (int i = 0; i < limit && !done(); ++i)
        scene.advance();
    ASSERT_TRUE(done());
}

TEST_F(AscensionTest, TheCutSceneRollsTheNumberTypesALineAndRevealsTheOffersOnce) {
    yes();
    // The two labels hold the count before and after the ascension, here 0 and 1, ready for the
    // strip to roll from one to the other.
    EXPECT_EQ(cinematic.AscensionNumber1->text(), "[center]0");
    EXPECT_EQ(cinematic.AscensionNumber2->text(), "[center]1");
    // The readings fit a fade that starts at 0.1 and gains 0.2 a second: 0.1 + 0.2 x 0.5 = 0.2
    // after half a second, and 0.1 + 0.2 x 4.5 = 1.0 after four and a half.
    EXPECT_NEAR(cinematic.modulate().alphaF(), 0.1, 0.01);
    seconds(0.5);
    EXPECT_NEAR(cinematic.modulate().alphaF(), 0.2, 0.01);
    seconds(4);
    EXPECT_NEAR(cinematic.modulate().alphaF(), 1.0, 0.01);
    EXPECT_FALSE(cinematic.NumberStrip->visible());

    seconds(9.1); // past 13.5 s
    EXPECT_EQ(cinematic.Star->animation(), "starspin");
    EXPECT_TRUE(cinematic.StarParticles->visible());
    EXPECT_NEAR(cinematic.StarParticles->modulate().alphaF(), 1.0, 0.01);
    EXPECT_EQ(cinematic.Glow->modulate(), QColor::fromRgbF(1, 1, 0, 1));
    until(scene, [&] { return cinematic.NumberStrip->visible(); });
    EXPECT_EQ(cinematic.Star->animation(), "starslide");

    // Scripts the draw of the line: for the range 0 to kLines - 1 the result is 0, the first line.
    // It must be in place before the frame that draws, or the seeded fallback would choose another
    // text.
    scene.rng().expect(0, AscensionCinematic::kLines - 1, 0);
    until(scene, [&] { return !cinematic.PowerLabel->text().isEmpty(); });
    EXPECT_EQ(cinematic.PowerLabel->text(), "+10%\n\tPower");
    EXPECT_EQ(cinematic.LineLabel->text(), "A new beginning!");
    // The label gets its text while still hidden, so a filled text marks the draw and not the
    // moment the player sees it.
    EXPECT_FALSE(cinematic.PowerLabel->visible());
    seconds(5.15);
    EXPECT_EQ(cinematic.NumberStrip->position(), AscensionCinematic::kStripEnd);
    EXPECT_TRUE(cinematic.RadiantShine->visible());
    // Caught while the picture is swollen by the strip's arrival; two seconds later the scale must
    // be back at exactly 1.
    EXPECT_GT(cinematic.scale(), 1.2);
    seconds(2);
    EXPECT_DOUBLE_EQ(cinematic.scale(), 1.0);
    EXPECT_TRUE(cinematic.PowerLabel->visible());
    EXPECT_TRUE(cinematic.Confetti1->emitting());
    EXPECT_EQ(cinematic.Typing, 0);
    // Stops on the very frame in which typing begins, which is what lets the character counts
    // below be exact.
    until(scene, [&] { return cinematic.Typing == 1; });

    // 16 characters in 16 frames, then the offers.
    EXPECT_EQ(cinematic.LineLabel->visibleCharacters(), 0);
    // "A new beginning!" has 16 characters at one a frame, so 15 frames stop just short of the
    // end, with the offers still hidden.
    scene.advance(15);
    EXPECT_EQ(cinematic.LineLabel->visibleCharacters(), 15);
    EXPECT_FALSE(offers.visible());
    scene.advance();
    EXPECT_EQ(cinematic.LineLabel->visibleCharacters(), 16);
    scene.advance();
    EXPECT_TRUE(offers.visible());
    seconds(1.1);
    EXPECT_EQ(offers.position(), AscensionCinematic::kOffersShown);
    // Once only.
    offers.hide();
    // The line stays fully typed during these frames, so a reveal that did not remember having
    // happened would bring the panel back.
    scene.advance(5);
    EXPECT_FALSE(offers.visible());
}

TEST_F(AscensionTest, SkippingShowsAWholeLineAndTheOffersAtOnceWhileTheSequenceGoesOn) {
    root.DeificCount = 9;
    root.Username = QStringLiteral("Ilsa");
    yes();
    EXPECT_EQ(cinematic.AscensionNumber1->text(), "[center]9");
    EXPECT_EQ(cinematic.AscensionNumber2->text(), "[center]10");
    seconds(1);
    scene.rng().expect(0, AscensionCinematic::kLines - 1, 30);
    cinematic.SkipButton->click();
    EXPECT_EQ(cinematic.LineLabel->text(), "And their name was\nIlsa!");
    // A count far beyond the length of the line shows all of it at once, without typing.
    EXPECT_GT(cinematic.LineLabel->visibleCharacters(), 1000);
    EXPECT_EQ(cinematic.SkipButton->text(), "Select a gift...");
    EXPECT_TRUE(cinematic.SkipButton->disabled());
    scene.advance();
    EXPECT_TRUE(offers.visible());

    // The sequence runs on behind the offers: its line replaces the shown one, whole, and
    // nothing is revealed again.
    offers.hide();
    until(scene, [&] { return cinematic.NumberStrip->visible(); });
    // The sequence draws a second time although a line is already shown, so this draw needs its
    // own scripted result.
    scene.rng().expect(0, AscensionCinematic::kLines - 1, 28);
    until(scene, [&] { return !cinematic.PowerLabel->text().isEmpty(); });
    EXPECT_EQ(cinematic.PowerLabel->text(), "+100%\n\tPower");
    EXPECT_EQ(cinematic.LineLabel->text(), "[Random Dialogue]");
    EXPECT_GT(cinematic.LineLabel->visibleCharacters(), 1000);
    // Long enough to pass the strip's roll and reach the typing step. Typing at 1 proves that the
    // step was reached, so the hidden offers are not merely early.
    seconds(9.5);
    EXPECT_EQ(cinematic.Typing, 1);
    EXPECT_FALSE(offers.visible());
}

// The label reads markup, so a name with tags in it has to be escaped. Put in raw, its tags would
// be taken as formatting and be gone from the plain text.
TEST_F(AscensionTest, TheNameLineShowsAMarkedUpNameAsItsText) {
    root.Username = QStringLiteral("[color=red]Ilsa[/color]");
    yes();
    seconds(1);
    scene.rng().expect(0, AscensionCinematic::kLines - 1, 30);
    cinematic.SkipButton->click();
    EXPECT_EQ(engine::markup::plainText(cinematic.LineLabel->text()),
              "And their name was\n[color=red]Ilsa[/color]!");
}

TEST_F(AscensionTest, TheEndingPlaysInsteadOfTheResetAndOpensTheConfirmationAgain) {
    completeEverything(root);
    root.Mills = 50;
    // Four times the fixture's gear value, and like the mills a marker: both must survive this
    // "Yes", which starts the ending instead of a reset.
    root.Slots["Helmet"] = 67108864;
    root.lootLog().appendText(QStringLiteral("\nold line"));
    yes();
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    EXPECT_EQ(root.DeificCount, 9);
    EXPECT_EQ(root.Slots.value("Helmet"), 67108864);
    EXPECT_FALSE(cinematic.visible());
    // The ending does not start with the click but about three seconds later, which is why the
    // tests here wait 3.05 s before they look for it.
    EXPECT_EQ(ending.EndingRunning, 0);
    seconds(3.05);
    ASSERT_EQ(ending.EndingRunning, 1);
    EXPECT_FALSE(root.lootLog().text().contains("old line"));
    // Nine ascensions: no skip, the grind buttons stay in place, disabled.
    EXPECT_FALSE(ending.SkipEndingButton->visible());
    EXPECT_TRUE(root.grindButton().visible());
    EXPECT_TRUE(root.grindButton().disabled());
    seconds(0.2);
    EXPECT_EQ(root.logButton().position(), QPointF(280, 144));
    EXPECT_EQ(root.lootLog().size(), QSizeF(720, 950));
    // A double click leaves the enlarged log as it is.
    scene.find<shell::Navigation>("Canvas/Navigation").lootLogDoubleClicked();
    seconds(0.2);
    EXPECT_EQ(root.logButton().position(), QPointF(280, 144));

    seconds(3);
    EXPECT_TRUE(root.lootLog().text().startsWith("[font_size=25]And so, "));
    // Since the ending was seen running, 0.2 + 0.2 + 3 + 81.25 = 84.65 s have gone by. By then the
    // town is emptied and the title given, but the confirmation is still some seconds away.
    seconds(84.5 - 3.25);
    EXPECT_EQ(root.Mills, 0);
    EXPECT_EQ(root.Titles.value("The Deific"), 1);
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=lightsteelblue]\nThe Deific[/color]\nTitle Earned!");
    const QString log = root.lootLog().text();
    EXPECT_TRUE(log.contains("-Tovik-"));
    EXPECT_TRUE(log.endsWith("\nGained [color=lightsteelblue]The Deific[/color] Title"));
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    seconds(5);
    EXPECT_TRUE(crucible.AscendConfirm->visible());

    // The ending has run: this "Yes" ascends.
    crucible.YesAscend->click();
    EXPECT_EQ(root.DeificCount, 10);
    EXPECT_TRUE(cinematic.visible());
}

TEST_F(AscensionTest, FromTheTenthAscensionTheEndingCanBeSkipped) {
    completeEverything(root);
    root.DeificCount = 10;
    // Owned beforehand, so that the ending has no title to award and must stay silent about it.
    root.Titles["The Deific"] = 1;
    root.Mills = 20;
    yes();
    seconds(3.05);
    ASSERT_EQ(ending.EndingRunning, 1);
    EXPECT_TRUE(ending.SkipEndingButton->visible());
    EXPECT_FALSE(root.grindButton().visible());
    EXPECT_FALSE(root.autoGrinder().visible());

    EXPECT_FALSE(crucible.AscendConfirm->visible());
    ending.SkipEndingButton->click();
    // Skipping does at once what the monologue would reach later: the town is emptied and the
    // confirmation opens.
    EXPECT_EQ(root.Mills, 0);
    EXPECT_TRUE(crucible.AscendConfirm->visible());

    // The monologue runs on; an owned title brings no pop-up and no line.
    crucible.NoAscend->click();
    // The count so far is the baseline, as other pop-ups may have played before this point.
    const int pops = root.notification().plays();
    seconds(90);
    EXPECT_EQ(root.notification().plays(), pops);
    EXPECT_FALSE(root.lootLog().text().contains("Title"));
    // "No" does not stop the ending's chain, so the confirmation comes up again at its regular
    // time.
    EXPECT_TRUE(crucible.AscendConfirm->visible());
}

namespace {

// The panels the keys and shortcuts below would open.
const char* const kShortcutPanels[] = {"Map", "Crucible", "Pets", "Steeds", "Store", "Town"};

// Compares with the exact open position, so a panel still sliding counts as closed. Callers
// therefore let 30 more frames pass before asking.
bool anyPanelOpen(TestScene& scene) {
    for (const char* name : kShortcutPanels)
        if (scene.find<engine::Control>(QStringLiteral("Canvas/") + QLatin1String(name))
                .position() == shell::Navigation::kPanelOpen)
            return true;
    return false;
}

// A player at the last demand with the best gear, and for the ending with everything done.
core::GameManager& readyForTheLastDemand(TestScene& scene, bool toEnding) {
    // Runs no frame itself; callers must advance at least once before they press the ascend
    // button. The reference returned belongs to the scene passed in.
    scene.rng().fallBackTo(7);
    core::GameManager& g = scene.root();
    g.monolith().pickTimer()->stop();
    for (auto& slot : g.Slots)
        slot.second = 16777216;
    if (toEnding) completeEverything(g);
    g.crucible().WhichDemand = 13;
    return g;
}

} // namespace

TEST_F(AscensionTest, YesClosesTheConfirmationAndResetsOnceAScene) {
    root.DeificCount = 2;
    yes();
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    EXPECT_EQ(root.DeificCount, 3);
    // A second answer, whether the confirmation was opened again or pressed by program.
    crucible.YesAscend->press();
    // Calls the handler directly, past the disabled button, so the guard against a second
    // ascension has to be in the crucible and not just in its buttons.
    crucible._on_ascend_button_pressed();
    crucible.YesAscend->click();
    EXPECT_EQ(root.DeificCount, 3);
    EXPECT_FALSE(crucible.AscendConfirm->visible());
}

TEST_F(AscensionTest, DuringTheFreezeNoKeyOrShortcutOpensAnything) {
    auto& keys = scene.find<shell::KeyHandler>("KeyHandler");
    // Keys are taken only after a start-up wait. The fixture's scene sits it out and is never
    // frozen, which makes it the counterpart for the frozen scenes below.
    seconds(shell::KeyHandler::kStartUpSeconds);
    auto& shortcuts = scene.find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
    auto& nav = scene.find<shell::Navigation>("Canvas/Navigation");
    // Both freezes: the one before a reset and the one that lasts through the ending.
    for (bool toEnding : {false, true}) {
        SCOPED_TRACE(toEnding ? "the ending" : "the reset");
        TestScene fresh;
        core::GameManager& g = readyForTheLastDemand(fresh, toEnding);
        // The cast drops any fraction of a frame, and the extra one puts the scene past the wait.
        // Without that, a refused key would say nothing about the freeze.
        fresh.advance(int(shell::KeyHandler::kStartUpSeconds * kFps) + 1);
        g.crucible().AscendButton->click();
        g.crucible().YesAscend->click();
        // The ending starts about three seconds after "Yes", so 3.5 s land inside it; for the
        // reset one second is enough.
        fresh.advance(int((toEnding ? 3.5 : 1) * kFps));
        auto& k = fresh.find<shell::KeyHandler>("KeyHandler");
        for (int key : {Qt::Key_M, Qt::Key_Space, Qt::Key_U, Qt::Key_Escape, Qt::Key_T})
            EXPECT_FALSE(k.keyDown(key)) << key;
        auto& s = fresh.find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
        for (engine::Button* b :
             {s.KeyButton, s.BossButton, s.CrucibleButtonMS, s.GatheringButton, s.TownButton,
              s.GoldButton, s.RitualButton, s.PetButton, s.SteedButton, s.MapDungeonButton}) {
            EXPECT_TRUE(b->disabled()) << b->name().toStdString();
            b->click();
        }
        // The call-out of a town still to be named leads to the town like the shortcuts.
        auto& callout = fresh.find<engine::Button>("Canvas/NameTownCallout");
        EXPECT_TRUE(callout.visible());
        EXPECT_TRUE(callout.disabled());
        callout.click();
        // Half a second gives any panel that was wrongly opened the time to slide fully into
        // place, where the check can see it.
        fresh.advance(30);
        EXPECT_FALSE(anyPanelOpen(fresh));
        auto& n = fresh.find<shell::Navigation>("Canvas/Navigation");
        EXPECT_TRUE(n.MenuButton->disabled());
        EXPECT_EQ(n.opened, 0);
        EXPECT_FALSE(g.crucible().AscendConfirm->visible());
    }
    // Outside a freeze the same keys work.
    EXPECT_TRUE(keys.keyDown(Qt::Key_M));
    EXPECT_FALSE(shortcuts.PetButton->disabled());
    EXPECT_EQ(nav.opened, 0);
}

// The gathering button's tap waits a moment for a second one; a "Yes" in that moment freezes
// the shortcuts, and the waiting tap obeys the freeze like a new one.
TEST_F(AscensionTest, AGatheringTapJustBeforeYesOpensNothingDuringTheFreeze) {
    for (bool toEnding : {false, true}) {
        SCOPED_TRACE(toEnding ? "the ending" : "the reset");
        TestScene fresh;
        core::GameManager& g = readyForTheLastDemand(fresh, toEnding);
        fresh.advance();
        auto& s = fresh.find<shell::ShortcutButtons>("Canvas/ShortcutButtons");
        // No frame runs between this tap and the "Yes", so the tap is still waiting for its second
        // when the freeze begins.
        s.GatheringButton->click();
        g.crucible().AscendButton->click();
        g.crucible().YesAscend->click();
        // Runs past the double-tap wait, when the single tap would act, and then 30 frames more
        // for a panel to slide in.
        fresh.advance(int(shell::ShortcutButtons::kDoubleTapSeconds * kFps) + 30);
        EXPECT_FALSE(anyPanelOpen(fresh));
        EXPECT_EQ(s.RitualListening, 0);
        EXPECT_EQ(fresh.find<shell::Navigation>("Canvas/Navigation").opened, 0);
    }
}

TEST_F(AscensionTest, AResetCancelsWhatIsLeftOfTheEndingsChain) {
    completeEverything(root);
    root.DeificCount = 10;
    yes();
    seconds(3.05);
    ending.SkipEndingButton->click();
    ASSERT_TRUE(crucible.AscendConfirm->visible());
    crucible.YesAscend->click();
    EXPECT_EQ(root.DeificCount, 11);
    ASSERT_TRUE(cinematic.visible());
    // The offer "30Town", taken as the cut-scene's offer panel shows it.
    cinematic.Typing = 1;
    offers.show();
    offers.OfferButtons[0]->setOffer(QStringLiteral("30Town"));
    offers.OfferButtons[0]->click();
    // The 30 mills serve as a marker: a leftover step of the ending would set them back to 0.
    ASSERT_EQ(root.Mills, 30);
    // Longer than the whole chain, whose confirmation is open about 93 s after its "Yes", so a
    // step that survived the reset would have run by now.
    seconds(95);
    EXPECT_EQ(root.Mills, 30);
    EXPECT_FALSE(crucible.AscendConfirm->visible());
    crucible.YesAscend->click();
    EXPECT_EQ(root.DeificCount, 11);
}

TEST_F(AscensionTest, NoAfterTheEndingGivesBackTheGrindTheMenuAndTheTown) {
    completeEverything(root);
    root.TownName = QStringLiteral("Oakrest");
    yes();
    seconds(3.05);
    ASSERT_EQ(ending.EndingRunning, 1);
    EXPECT_TRUE(root.townTimer().paused());
    seconds(EndingButton::kConfirmAt);
    ASSERT_TRUE(crucible.AscendConfirm->visible());
    crucible.NoAscend->click();
    scene.advance();
    auto& nav = scene.find<shell::Navigation>("Canvas/Navigation");
    EXPECT_FALSE(root.grindButton().disabled());
    EXPECT_FALSE(root.grindButton2().disabled());
    EXPECT_FALSE(nav.MenuButton->disabled());
    // Not paused and running are separate conditions: a timer that had been stopped would pass the
    // first check and still leave the town idle.
    EXPECT_FALSE(root.townTimer().paused());
    EXPECT_TRUE(root.townTimer().running());
    EXPECT_FALSE(crucible.AscendButton->disabled());
    // The enlarged log no longer lies over the grind buttons.
    seconds(0.3);
    // Back from y = 144, where the enlarged log put it, to its usual 960.
    EXPECT_EQ(root.logButton().position(), QPointF(280, 960));
    EXPECT_TRUE(scene.find<shell::KeyHandler>("KeyHandler").keyDown(Qt::Key_M));
    expectAGrindFillsTheBar();
    EXPECT_EQ(root.DeificCount, 9);
}

TEST_F(AscensionTest, NoAfterASkippedEndingPutsTheGrindButtonsBackInPlaceOfTheSkip) {
    completeEverything(root);
    root.DeificCount = 10;
    root.TownName = QStringLiteral("Oakrest");
    yes();
    seconds(3.05);
    ASSERT_TRUE(ending.SkipEndingButton->visible());
    ending.SkipEndingButton->click();
    ASSERT_TRUE(crucible.AscendConfirm->visible());
    crucible.NoAscend->click();
    // The skip button took the place of the grind buttons, so "No" has to undo that swap as well
    // as lift the freeze.
    seconds(1);
    EXPECT_FALSE(ending.SkipEndingButton->visible());
    EXPECT_TRUE(root.grindButton().visible());
    EXPECT_TRUE(root.autoGrinder().visible());
    expectAGrindFillsTheBar();
    // The ascension stays within reach: the crucible's own button, and the ending's chain.
    EXPECT_FALSE(crucible.AscendButton->disabled());
    seconds(EndingButton::kConfirmAt);
    EXPECT_TRUE(crucible.AscendConfirm->visible());
}

TEST_F(AscensionTest, AnEventClosedDuringTheFreezeLeavesTheFreeze) {
    root.TownName = QStringLiteral("Oakrest");
    yes();
    scene.advance();
    events::RandomEvent& event = root.randomEvent();
    // Restarted with one frame to run, so that the event opens on the next advance, in the middle
    // of the freeze.
    event.RandomEventTimer->start(1.0 / 60);
    scene.advance();
    // Without an open event the checks below would pass for the wrong reason, since the freeze
    // alone satisfies them.
    ASSERT_TRUE(event.EventRunning != 0);
    event._on_option_3_pressed();
    scene.advance();
    EXPECT_TRUE(root.grindButton().disabled());
    EXPECT_TRUE(root.grindButton2().disabled());
    EXPECT_TRUE(root.townTimer().paused());
    EXPECT_TRUE(scene.find<shell::Navigation>("Canvas/Navigation").MenuButton->disabled());
}

// The ending freezes the run and, at its end, slides the crucible in with its confirmation:
// an answer is the only way on, so the panel must not be sent away without one.
TEST_F(AscensionTest, TheEndingsConfirmationCannotBeClosedAwayUnanswered) {
    completeEverything(root);
    yes();
    seconds(3.05 + EndingButton::kConfirmAt);
    ASSERT_TRUE(crucible.AscendConfirm->visible());
    // Lets the panel finish sliding in, so that the position stored next is where it rests and not
    // a point on the way.
    seconds(0.5);
    const QPointF open = crucible.position();

    auto& close = scene.find<engine::Button>("Canvas/Crucible/CloseButton");
    close.click();
    seconds(1);
    EXPECT_EQ(crucible.position(), open);
    EXPECT_TRUE(crucible.AscendConfirm->visible());

    // Answered, the panel closes as always.
    crucible.NoAscend->click();
    scene.advance();
    EXPECT_TRUE(close.visible());
    close.click();
    seconds(1);
    // Asks only that the panel has moved from its open place, so the test does not depend on where
    // a closed panel is kept.
    EXPECT_NE(crucible.position(), open);
}
