// The town picture and its captions: prices, population, stat lines, the hall by town
// level, buildings that appear, and the citizens and clouds that cross it.
#include "economy/town.h"
#include "economy/town_view.h"
#include "engine/number_format.h"
#include "shell/navigation.h"
#include "test_scene.h"

#include <gtest/gtest.h>

using testing_support::TestScene;

namespace {

// Each test gets its own main scene. The references below are taken from it, so scene has to stay
// the first member.
struct TownViewTest : ::testing::Test {
    TestScene scene;
    core::GameManager& root = scene.root();
    economy::Town& town = root.town();
    economy::TownView& view = *town.TownSim;

    TownViewTest() { scene.rng().fallBackTo(4); }

    // A refresh with the population draw `r`.
    void calibrate(qint64 r = 50) {
        // One draw from 1 to 100 is scripted for the population, and the check after the call
        // fails if Calibrate left it unused.
        scene.rng().expect(1, 100, r);
        view.Calibrate();
        scene.rng().expectAllUsed();
    }
    economy::Citizen& citizen(int i) {
        return scene.find<economy::Citizen>(
            QStringLiteral("Canvas/Town/TownSim/TownGraphics/Citizens/Citizen%1").arg(i));
    }
    // The draws of a citizen's new look, in their order.
    void expectCitizenLook(double speed, qint64 y) {
        // The order matters because the draws are matched one by one. The first three become the
        // red, green and blue of the tint; later come the speed, the height and the picture's
        // column, here 3.
        scene.rng()
            .expectReal(0.8, 1, 0.9)
            .expectReal(0.7, 0.9, 0.75)
            .expectReal(0.7, 0.9, 0.85)
            .expect(0, 2, 2)
            .expect(0, 1, 1)
            .expectReal(0.5, 1.5, speed)
            .expect(194, 239, y)
            .expect(0, 10, 3)
            .expect(0, 1, 1);
    }
};

} // namespace

// Figures are cut, not rounded: 95.6 gives 95 and 9999999 gives 9999k. In these cases the k form
// starts at 100000, m at ten million, b at one billion and t at ten trillion.
TEST(TownPrice, FiguresCutToTheirUnit) {
    const struct {
        double price;
        const char* text;
    } cases[] = {{95.6, "95"},       {99999, "99999"},         {100000, "100k"},
                 {9999999, "9999k"}, {10000000, "10m"},        {999999999, "999m"},
                 {1000000000, "1b"}, {9999999999999, "9999b"}, {10000000000000, "10t"},
                 {8000000000, "8b"}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::townPriceText(c.price), c.text) << c.price;
}

TEST_F(TownViewTest, TheRefreshWritesPricesAndEnablesWhatCanBeBought) {
    root.ArmoryCost = 366000;
    root.MillCost = 80;
    root.StockpileCost = 80;
    root.Wood = 400000;
    root.Ore = 400000;
    // Herbs are one short of the price of 80. Both the mill and the stockpile need herbs, so both
    // stay disabled although wood and ore are plentiful.
    root.Herbs = 79;
    calibrate();
    EXPECT_EQ(town.Button->text(), "Buy Armory: 366k wood and ore");
    EXPECT_EQ(town.Button2->text(), "Buy Mill: 80 wood and herbs");
    EXPECT_EQ(town.Button3->text(), "Buy Stockpile: 80 ore and herbs");
    EXPECT_FALSE(town.Button->disabled());
    EXPECT_TRUE(town.Button2->disabled());
    EXPECT_TRUE(town.Button3->disabled());
}

TEST_F(TownViewTest, TheNameIsShownAsTypedWithAFreshPopulationEachRefresh) {
    // Each opening bracket in the name has to become [lb], or the label would read the name as
    // markup and colour it.
    root.TownName = QStringLiteral("[color=red]Oak[/color]");
    calibrate();
    EXPECT_EQ(view.TownNameCallout->text(),
              "[center][font_size=45][lb]color=red]Oak[lb]/color][/font_size]\n"
              "[font_size=30]Pop. 0");
    // Three buildings with a draw of 1 give 3 x (1000 + 1) = 3003, and with 100 they give 3 x 1100
    // = 3300. Without buildings the draw of 50 above still gave 0.
    root.Armories = 2;
    root.Mills = 1;
    calibrate(1);
    EXPECT_TRUE(view.TownNameCallout->text().endsWith("Pop. 3003"));
    calibrate(100);
    EXPECT_TRUE(view.TownNameCallout->text().endsWith("Pop. 3300"));
}

TEST_F(TownViewTest, TheStatLinesShowWhatTheBuildingsDo) {
    root.Armories = 30;
    root.Mills = 12;
    root.Stockpiles = 5;
    scene.advance(2); // the root's frame sets the timer's period from the mills
    calibrate();
    EXPECT_EQ(view.ArmoryStats->text(), "Armories: 30 / 17.5% Power");
    EXPECT_EQ(view.MillStats->text(), "Mills: 12 / 27.96s Town Timer");
    EXPECT_EQ(view.StockpileStats->text(), "Stockpiles: 5 / 1.5625% Crit Chance");
}

TEST_F(TownViewTest, TheHallFollowsTheTownLevel) {
    // The hall changes at levels 80 and 160, and one stockpile too few at 160, 160, 159 keeps the
    // second hall. The last case drops from level 160 to 10, so the hall, unlike the buildings,
    // also steps back.
    const struct {
        qint64 a, m, s;
        const char* hall;
    } cases[] = {{0, 0, 2, "Townhall1"},       {79, 79, 79, "Townhall1"},
                 {80, 80, 80, "Townhall2"},    {160, 160, 159, "Townhall2"},
                 {160, 160, 160, "Townhall3"}, {10, 10, 10, "Townhall1"}};
    for (const auto& c : cases) {
        root.Armories = c.a;
        root.Mills = c.m;
        root.Stockpiles = c.s;
        calibrate();
        EXPECT_EQ(view.TownHall->texture(),
                  QStringLiteral("assets/buildings/%1.png").arg(QLatin1String(c.hall)))
            << c.a << ' ' << c.m << ' ' << c.s;
    }
}

TEST_F(TownViewTest, BuildingsAppearFromTheirLevelAndStay) {
    for (economy::TownBuilding* b : view.buildings)
        EXPECT_FALSE(b->visible()) << b->objectName().toStdString();
    root.Armories = root.Mills = root.Stockpiles = 30; // level 30
    calibrate();
    for (economy::TownBuilding* b : view.buildings)
        EXPECT_EQ(b->visible(), b->LevelReq <= 30) << b->objectName().toStdString();
    root.Armories = root.Mills = root.Stockpiles = 0;
    calibrate();
    // After the drop to level 0 this piece is still shown: a refresh reveals buildings but doesn't
    // hide them again.
    EXPECT_TRUE(
        scene.find<economy::TownBuilding>("Canvas/Town/TownSim/TownGraphics/Ground4").visible());
    root.Armories = root.Mills = root.Stockpiles = 160;
    calibrate();
    for (economy::TownBuilding* b : view.buildings)
        EXPECT_TRUE(b->visible()) << b->objectName().toStdString();
    // The count guards the loops above, which would pass without checking anything on an empty
    // list.
    EXPECT_EQ(view.buildings.size(), 31);
}

TEST_F(TownViewTest, CitizensAndCloudsHoldStillWhileThePanelIsClosed) {
    QList<QPointF> before;
    for (economy::TownWalker* w : view.walkers)
        before.append(w->position());
    scene.advance(30);
    for (int i = 0; i < view.walkers.size(); ++i)
        EXPECT_EQ(view.walkers[i]->position(), before[i]);

    scene.find<shell::Navigation>("Canvas/Navigation").SwitchMenus(&town);
    scene.loop().advanceSeconds(1);
    ASSERT_EQ(town.position(), shell::Navigation::kPanelOpen);
    // Positions are taken again once the panel is fully open, so the comparison covers only the
    // next advance and not the movement during the opening.
    before.clear();
    for (economy::TownWalker* w : view.walkers)
        before.append(w->position());
    scene.advance();
    for (int i = 0; i < view.walkers.size(); ++i)
        EXPECT_NE(view.walkers[i]->position(), before[i]);
}

TEST_F(TownViewTest, ACitizenWalksTiltsAndTurnsAtTheEdgeWithANewLook) {
    economy::Citizen& c = citizen(3); // walks from town level 4
    ASSERT_EQ(c.LevelReq, 4);
    EXPECT_FALSE(c.visible());
    c.WalkDirection = 0;
    c.WalkSpeed = 1.5;
    // One step of 1/60 s brings 0.19 to about 0.207, just over the limit of 0.2.
    c.WalkTime = 0.19;
    c.Rotation = -10;
    c.setPosition({-30, 200});
    c.walk(1.0 / 60);
    EXPECT_DOUBLE_EQ(c.position().x(), -31.5);
    EXPECT_FALSE(c.flipH());
    EXPECT_EQ(c.rotation(), -10);
    EXPECT_EQ(c.Rotation, 10); // the tilt flips once more than 0.2 s have passed
    EXPECT_EQ(c.WalkTime, 0);

    // Past the left edge it turns right with a new look, still unseen below its level.
    expectCitizenLook(0.6, 230);
    // This step still goes left at the old speed, from -31.5 to -33; the drawn speed of 0.6 counts
    // from the next step, which ends at -32.4. The tilt flipped by the previous step is applied
    // now.
    c.walk(1.0 / 60);
    scene.rng().expectAllUsed();
    EXPECT_EQ(c.WalkDirection, 1);
    EXPECT_EQ(c.rotation(), 10);
    EXPECT_EQ(c.position(), QPointF(-33, 230));
    EXPECT_EQ(c.modulate(), QColor::fromRgbF(0.9f, 0.75f, 0.85f));
    EXPECT_EQ(c.column(), 3);
    EXPECT_EQ(c.row(), 1);
    EXPECT_FALSE(c.visible());
    c.walk(1.0 / 60);
    EXPECT_TRUE(c.flipH());
    EXPECT_DOUBLE_EQ(c.position().x(), -32.4);

    // The town reaches its level: it shows at its next turn.
    root.Armories = root.Mills = root.Stockpiles = 4;
    // No refresh is run after the counts change, so the walk itself must look up the town level
    // when it turns.
    c.setPosition({712, 230});
    expectCitizenLook(1.0, 200);
    c.walk(1.0 / 60);
    scene.rng().expectAllUsed();
    EXPECT_EQ(c.WalkDirection, 0);
    EXPECT_TRUE(c.visible());
}

TEST_F(TownViewTest, ACloudOnceMirroredStaysMirroredAndTurnsPastItsEdges) {
    auto& cloud = scene.find<economy::Cloud>("Canvas/Town/TownSim/TownGraphics/Clouds/Cloud1");
    cloud.WalkDirection = 1;
    cloud.WalkSpeed = 0.05;
    cloud.setFlipH(false);
    // From 719.93 a step of 0.05 ends at 719.98, short of the turn, and the following step crosses
    // it.
    cloud.setPosition({719.93, 10});
    cloud.walk(1.0 / 60);
    EXPECT_TRUE(cloud.flipH());
    EXPECT_EQ(cloud.WalkDirection, 1);

    // A cloud's turn takes fewer draws than a citizen's: the picture, where 0 stands for cloud 1,
    // then the speed and the height.
    scene.rng().expect(0, 2, 0).expectReal(0.01, 0.1, 0.02).expect(-8, 72, -8);
    cloud.walk(1.0 / 60);
    scene.rng().expectAllUsed();
    EXPECT_EQ(cloud.WalkDirection, 0);
    EXPECT_EQ(cloud.texture(), "assets/buildings/cloud 1.png");
    EXPECT_EQ(cloud.position().y(), -8);
    cloud.walk(1.0 / 60);
    EXPECT_TRUE(cloud.flipH());
    EXPECT_LT(cloud.position().x(), 720.1);
}
