// The town panel: purchases, the cap, the titles by building total, the naming window and
// the town timer's pause while the town has no name.
#include "core/character_stats.h"
#include "core/loot_log.h"
#include "core/notification.h"
#include "economy/town.h"
#include "economy/town_name.h"
#include "economy/town_view.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// The references are bound in declaration order, scene first, and window dereferences
// town.nameTown, so the scene must have built the naming window by then.
struct TownTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    economy::Town& town = root.town();
    economy::NameTown& window = *town.nameTown;

    // Other parts of the scene draw on their frames; those draws come from a seeded source.
    TownTest() { scene.rng().fallBackTo(3); }

    // Uses press() and runs no frame in between, so the button's disabled state may be out of
    // date. The handler has to judge the text by itself.
    void name(const QString& text) {
        window.LineEdit->setText(text);
        window.Button->press();
    }
};

} // namespace

TEST_F(TownTest, APurchasePaysBothResourcesAndRaisesThePriceByAFifthRounded) {
    struct Case {
        void (*press)(economy::Town&);
        qint64 core::GameState::*count;
        double core::GameState::*cost;
        double price, next;
        qint64 woodLeft, herbsLeft, oreLeft;
    };
    using G = core::GameState;
    // The payment drops the fraction, while the next price is the full price times 1.2, rounded.
    // At 96.25 a purchase takes 96, leaving 904, and the price becomes 115.5, stored as 116.
    const Case cases[] = {
        {[](economy::Town& t) { t._on_button_pressed(); }, &G::Armories, &G::ArmoryCost, 80, 96,
         920, 1000, 920},
        {[](economy::Town& t) { t._on_button_2_pressed(); }, &G::Mills, &G::MillCost, 96, 115, 904,
         904, 1000},
        {[](economy::Town& t) { t._on_button_3_pressed(); }, &G::Stockpiles, &G::StockpileCost, 100,
         120, 1000, 900, 900},
        {[](economy::Town& t) { t._on_button_pressed(); }, &G::Armories, &G::ArmoryCost, 518, 622,
         482, 1000, 482},
        // A price a cut left with a fraction takes its whole part and rounds only the next.
        {[](economy::Town& t) { t._on_button_pressed(); }, &G::Armories, &G::ArmoryCost, 95.5, 115,
         905, 1000, 905}, // 114.6
        {[](economy::Town& t) { t._on_button_2_pressed(); }, &G::Mills, &G::MillCost, 72.2, 87, 928,
         928, 1000}, // 86.64
        {[](economy::Town& t) { t._on_button_3_pressed(); }, &G::Stockpiles, &G::StockpileCost,
         96.25, 116, 1000, 904, 904}, // 115.5, halves up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // All three resources are refilled for each case, so the one a building doesn't use must
        // still read 1000 afterwards.
        root.Wood = root.Herbs = root.Ore = 1000;
        root.*c.count = 7;
        root.*c.cost = c.price;
        c.press(town);
        EXPECT_EQ(root.*c.count, 8);
        EXPECT_DOUBLE_EQ(root.*c.cost, c.next);
        EXPECT_EQ(root.Wood, c.woodLeft);
        EXPECT_EQ(root.Herbs, c.herbsLeft);
        EXPECT_EQ(root.Ore, c.oreLeft);
    }
}

TEST_F(TownTest, TheFigureOnTheButtonIsWhatThePurchaseTakes) {
    // Rounding 95.6 would ask for 96, one more than the 95 in stock. The label, the enabled state
    // and the payment must all use the whole part, 95.
    root.ArmoryCost = 95.6;
    root.Wood = root.Ore = 95;
    // Calibrate() makes one draw from 1 to 100, which has to be queued before the call.
    scene.rng().expect(1, 100, 50);
    town.TownSim->Calibrate();
    EXPECT_EQ(town.Button->text(), "Buy Armory: 95 wood and ore");
    EXPECT_FALSE(town.Button->disabled());
    town.Button->click();
    EXPECT_EQ(root.Armories, 1);
    EXPECT_EQ(root.Wood, 0);
    EXPECT_EQ(root.Ore, 0);
    // The raise starts from 95.6 and not from the 95 paid, which would have given 114.
    EXPECT_DOUBLE_EQ(root.ArmoryCost, 115); // 114.72
}

TEST_F(TownTest, TooLittleOfEitherResourceBuysNothing) {
    root.Wood = 1000;
    // Ore is one short while wood is plentiful. Both amounts must be tested before either is
    // taken, or the wood would be lost for nothing.
    root.Ore = 79;
    root.ArmoryCost = 80;
    town.Button->press();
    EXPECT_EQ(root.Armories, 0);
    EXPECT_EQ(root.ArmoryCost, 80);
    EXPECT_EQ(root.Wood, 1000);
    EXPECT_EQ(root.Ore, 79);
}

TEST_F(TownTest, AtTheCapTheButtonReadsMaxAndStaysDisabledThroughRefreshes) {
    root.Mills = 160;
    root.MillCost = 23815;
    // Far more than the price of 23815, so the button can be disabled only by the cap of 160 and
    // not by lack of resources.
    root.Wood = root.Herbs = root.Ore = 1000000;
    scene.advance();
    EXPECT_TRUE(town.Button2->disabled());
    EXPECT_EQ(town.Button2->text(), "MAX\nMILLS");
    // A refresh also writes the labels and disabled states, so it must respect the cap and not put
    // a price back on the button.
    scene.rng().expect(1, 100, 50);
    town.TownSim->Calibrate();
    EXPECT_TRUE(town.Button2->disabled());
    EXPECT_EQ(town.Button2->text(), "MAX\nMILLS");
    EXPECT_EQ(root.MillCost, 23815);
    // The other kinds are still for sale.
    EXPECT_FALSE(town.Button->disabled());
}

TEST_F(TownTest, TheBuildingTotalEarnsTheTitlesInOrderAndOnlyOnce) {
    root.lootLog().setText(QString());
    // A total of 480 passes all three thresholds at once, so a single frame has to grant three
    // titles in rising order. The notification ends up showing the last one.
    root.Armories = root.Mills = root.Stockpiles = 160;
    const int plays = root.notification().plays();
    scene.advance();
    EXPECT_EQ(root.notification().plays() - plays, 3);
    EXPECT_EQ(root.lootLog().text(), "\nGained [color=peru]The Mayor[/color] Title"
                                     "\nGained [color=peru]The Governor[/color] Title"
                                     "\nGained [color=peru]The Lord[/color] Title");
    EXPECT_EQ(root.notification().Text->text(),
              "[center][color=peru]\nThe Lord[/color]\nTitle Earned!");
    // Fewer buildings later (an ascension) take nothing back, and nothing is granted again.
    root.Armories = root.Mills = root.Stockpiles = 0;
    scene.advance();
    EXPECT_EQ(root.notification().plays() - plays, 3);
    EXPECT_EQ(root.Titles.value("The Lord"), 1);
}

TEST_F(TownTest, TheMayorNeedsATotalOf225FromAnyMix) {
    struct Case {
        qint64 a, m, s;
        bool mayor;
    };
    // The totals are 225, 225, 135 and 224, so the last case misses by one building. Each mix
    // needs a fresh scene because a title once earned is kept.
    for (const Case& c : {Case{160, 65, 0, true}, Case{75, 75, 75, true}, Case{45, 45, 45, false},
                          Case{160, 64, 0, false}}) {
        TestScene fresh;
        fresh.rng().fallBackTo(1);
        core::GameManager& g = fresh.root();
        g.Armories = c.a;
        g.Mills = c.m;
        g.Stockpiles = c.s;
        fresh.advance();
        EXPECT_EQ(g.Titles.value("The Mayor"), c.mayor ? 1 : 0) << c.a << ' ' << c.m << ' ' << c.s;
        EXPECT_EQ(g.Titles.value("The Governor"), 0);
    }
}

TEST_F(TownTest, ANamelessTownHoldsItsTimerUntilNamed) {
    scene.advance();
    EXPECT_TRUE(root.townTimer().paused());
    EXPECT_TRUE(town.NameTownCallout->visible());
    // Something else resuming the timer is undone on the next frame.
    root.townTimer().setPaused(false);
    scene.advance();
    EXPECT_TRUE(root.townTimer().paused());

    EXPECT_TRUE(window.Button->disabled());
    // Markup in a name is stored exactly as typed. The button's state follows the text on the next
    // frame, hence the advance before the click.
    window.LineEdit->setText("[color=red]Oakby");
    scene.advance();
    EXPECT_FALSE(window.Button->disabled());
    // Confirming a name sets off one draw from 1 to 100, so it is queued before the click.
    scene.rng().expect(1, 100, 1);
    window.Button->click();
    EXPECT_EQ(root.TownName, "[color=red]Oakby");
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(root.townTimer().paused());

    // The town ticks from now on: a full period later the bar has moved.
    root.Workload = 1000000;
    const double progress = root.Progress;
    // The extra 0.1 s puts the end of the first period inside the advance, so the tick has
    // happened when Progress is read.
    scene.loop().advanceSeconds(core::GameManager::kFirstTownPeriod + 0.1);
    EXPECT_FALSE(root.townTimer().paused());
    EXPECT_FALSE(town.NameTownCallout->visible());
    EXPECT_GT(root.Progress, progress);
}

TEST_F(TownTest, AnEmptyNameIsRefusedEvenByAProgramPress) {
    name(QString());
    EXPECT_TRUE(root.TownName.isEmpty());
    EXPECT_TRUE(window.visible());
    scene.advance();
    EXPECT_TRUE(root.townTimer().paused());
}

TEST_F(TownTest, ANameIsTrimmedAndBlankLongOrControlTextIsRefused) {
    struct Case {
        QString typed, stored; // stored empty: refused
    };
    // The limit is 24 characters: 24 pass and 25 are refused. Control characters and the line
    // separator 0x2028 are refused inside a name, but a symbol that QString stores as two code
    // units is accepted.
    const Case cases[] = {
        {"   ", ""},
        {"\t\n", ""},
        {QString(25, u'a'), ""},
        {QString(500, u'a'), ""},
        {"Oak\nby", ""},
        {QString("Oak") + QChar(0x7f) + "by", ""},
        {QString("Oak") + QChar(0x2028) + "by", ""},
        {"  Oakby  ", "Oakby"},
        {QString(24, u'a'), QString(24, u'a')},
        {QString::fromUcs4(U"\U0001F3F0 Castle"), QString::fromUcs4(U"\U0001F3F0 Castle")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // An accepted case leaves a name set and the window hidden, so both are put back before
        // the next one.
        root.TownName.clear();
        window.show();
        window.LineEdit->setText(c.typed);
        scene.advance();
        EXPECT_EQ(window.Button->disabled(), c.stored.isEmpty());
        // press() reaches the handler even when the button is disabled, so the refusal is checked
        // there as well as on the button.
        window.Button->press();
        EXPECT_EQ(root.TownName, c.stored);
        EXPECT_EQ(window.visible(), c.stored.isEmpty());
    }
}

TEST_F(TownTest, ALoadedNameHidesTheWindowAtTheFirstRefreshAndTheTimerRuns) {
    TestScene loaded({false, [](TestScene& s) { s.root().TownName = QStringLiteral("Fenmoor"); }});
    loaded.rng().fallBackTo(2);
    economy::Town& t = loaded.root().town();
    loaded.advance();
    EXPECT_FALSE(loaded.root().townTimer().paused());
    EXPECT_FALSE(t.NameTownCallout->visible());
    // The frame releases the timer and hides the call-out, but the naming window waits for the
    // first Calibrate().
    EXPECT_TRUE(t.nameTown->visible());
    t.TownSim->Calibrate();
    EXPECT_FALSE(t.nameTown->visible());
}

TEST_F(TownTest, TheRenameButtonKeepsTheWindowOpenUntilANameIsConfirmed) {
    name("Oakby");
    town.TownSim->Button4->click();
    EXPECT_TRUE(window.visible());
    // A refresh normally hides the window of a named town. ShowTownName holds it open after the
    // rename button, and confirming a name sets it back to 0.
    town.TownSim->Calibrate();
    EXPECT_TRUE(window.visible());
    name("Larkhollow");
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(town.TownSim->ShowTownName, 0);
    town.TownSim->Calibrate();
    EXPECT_FALSE(window.visible());
}

TEST_F(TownTest, TheCallOutOpensTheTownAndCollapsesAnExpandedLog) {
    auto& nav = scene.find<shell::Navigation>("Canvas/Navigation");
    nav.toggle_log();
    // The log moves over time, so a second is run before its position is compared, here and after
    // the click.
    scene.loop().advanceSeconds(1);
    ASSERT_EQ(root.logButton().position(), shell::Navigation::kLogExpanded);
    town.NameTownCallout->click();
    scene.loop().advanceSeconds(1);
    EXPECT_EQ(root.logButton().position(), shell::Navigation::kLogCollapsed);
    EXPECT_EQ(town.position(), shell::Navigation::kPanelOpen);
}

TEST_F(TownTest, TheTotalsLineShowsTheMainScreensResourceCaptions) {
    root.Wood = 123456;
    root.Herbs = 7;
    root.Ore = 2500000000;
    // Two frames let the line catch up with the captions, whichever of them is updated first
    // within a frame.
    scene.advance(2);
    const core::CharacterStats& stats = root.characterStats();
    EXPECT_EQ(town.CurrencyCallout->text(), "[center][font_size=25]" + stats.Wood->text() +
                                                " [color=white]/ " + stats.Herbs->text() +
                                                "[color=white] / " + stats.Ore->text());
    // Captions cut digits off and don't round: 123456 reads 123.4k, not 123.5k.
    EXPECT_TRUE(town.CurrencyCallout->text().contains("123.4k"));
}
