/*
 * Travels by pressing the map's location buttons and checks what arrival leaves on the root:
 * place, workload, loot limits, progress, and the background and bar colours. Dungeon tests spend
 * keys by calling RollLoot and follow the player back to LastLocation, which open places and
 * gathering grounds set but dungeons leave alone. Map and dungeon list tests write gear, keys or
 * region flags to the root and then open the map or advance the scene, since some controls refresh
 * on opening and others as the scene runs. Where a panel's position matters, settle has to run
 * first so that the slide is over.
 */
#include "challenges/monolith.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/sprite.h"
#include "engine/timer.h"
#include "shell/location_tabs.h"
#include "shell_scene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace shell_test;

namespace {
// Resting positions of the map panel; it slides sideways, so only x differs.
const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

// Takes the tab and the button as one path, such as "Low Tier/LakeButton". Presses work by program
// whether or not the map is open, so many tests skip openMap.
engine::Button& travelControl(TestScene& s, const QString& tabAndButton) {
    return button(s, "Canvas/Map/LocationContainer/" + tabAndButton);
}
engine::Sprite& background(TestScene& s) {
    return s.find<engine::Sprite>("Canvas/BackgroundSprite");
}
QColor barTint(TestScene& s) {
    return panel(s, "ProgressBar").modulate();
}
// Expected colours are compared with EXPECT_EQ. QColor keeps channels as 16-bit integers, so the
// same fractions give equal colours without a tolerance.
QColor rgba(double r, double g, double b, double a) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
// Each key counter at one, so that every dungeon can be entered.
void oneKeyEach(TestScene& s) {
    core::GameManager& r = s.root();
    r.TowerKeys = r.CitadelKeys = r.SanctumKeys = r.FrigidKeys = r.NoxiousKeys = r.AncientKeys = 1;
}
// Opens the map by its menu entry and lets it slide in.
void openMap(TestScene& s) {
    nav(s).opened = 1;
    nav(s).MapButton->press();
    settle(s);
}
} // namespace

// Loads the whole table through the real buttons, one fresh scene per row, so a value left over
// from an earlier place cannot hide a missing assignment.
TEST(Travel, EveryPlaceSetsItsRowOfTheLocationTable) {
    struct Row {
        const char* location;
        const char* control;
        double workload;
        qint64 charmChance;
        qint64 maxRoll;
        const char* picture;
        QColor background;
        QColor bar;
        bool setsLast;
    };
    // Low Tier rows set LastLocation, High Tier rows do not. From the Tower on, each workload is
    // four times the one before, from 25 million to 25.6 billion, which is why it is held as a
    // double and not a 32-bit integer. The background uses the bar's hue at alpha 0.2, except for
    // a few rows such as Lake, Desert and Tower, whose two colours differ.
    const Row rows[] = {
        {"Forest", "Low Tier/ForestButton", 1000, 800, 35, "assets/CreatureForest.png",
         rgba(0, 1, 0, 0.2), rgba(0, 1, 0, 1), true},
        {"Lake", "Low Tier/LakeButton", 10000, 600, 39, "assets/CreatureLake.png",
         rgba(0, 0.5, 1, 0.2), rgba(0, 1, 1, 1), true},
        {"Desert", "Low Tier/DesertButton", 100000, 500, 41, "assets/CreatureDesert.png",
         rgba(1, 0, 1, 0.2), rgba(0.6, 0.1, 1, 1), true},
        {"Volcano", "Low Tier/VolcanoButton", 500000, 400, 42, "assets/CreatureVolcano.png",
         rgba(1, 0.5, 0, 0.2), rgba(1, 0.5, 0, 1), true},
        {"Void", "Low Tier/VoidButton", 2000000, 300, 43, "assets/NewVoidCreature.png",
         rgba(1, 0, 0, 0.2), rgba(1, 0, 0, 1), true},
        {"Tower", "High Tier/TowerMapButton", 25000000, 100, 44, "assets/CreatureTower.png",
         rgba(1, 0.3, 0.3, 0.2), rgba(1, 0.6, 0.6, 1), false},
        {"Citadel", "High Tier/CitadelMapButton", 100000000, 50, 44, "assets/CreatureCitadel.png",
         rgba(0, 0.4, 0.3, 0.2), rgba(0, 0.4, 0.3, 1), false},
        {"Sanctum", "High Tier/SanctumMapButton", 400000000, 25, 44, "assets/CreatureSanctum.png",
         rgba(0.95, 0.9, 0.4, 0.2), rgba(0.95, 0.9, 0.4, 1), false},
        {"Frigid Throne", "High Tier/FrigidThroneMapButton", 1600000000, 20, 44,
         "assets/creature_027.png", rgba(0.11, 0.56, 1, 0.2), rgba(0.11, 0.56, 1, 1), false},
        {"Noxious Spire", "High Tier/NoxiousSpireMapButton", 6400000000, 15, 44,
         "assets/creature_045.png", rgba(0.42, 0.557, 0.137, 0.2), rgba(0.42, 0.557, 0.137, 1),
         false},
        {"Ancient Rise", "High Tier/AncientRiseMapButton", 25600000000, 10, 44,
         "assets/creature_033.png", rgba(0.867, 0.627, 0.867, 0.2), rgba(0.867, 0.627, 0.867, 1),
         false},
        {"Hills", "Low Tier/HillsButton", 100, 1000, 1, "assets/CreatureHills.png",
         rgba(1, 1, 1, 0.2), rgba(1, 1, 1, 1), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.location);
        TestScene s;
        oneKeyEach(s);
        // Start somewhere else, so that Hills is a real travel too.
        s.root().Location = "Somewhere";
        // A place no row travels to: dungeon rows must still find it afterwards, the others must
        // replace it.
        s.root().LastLocation = "Meadows";
        // Not zero, so that the reset on arrival shows.
        s.root().Progress = 55;
        openMap(s);
        travelControl(s, row.control).press();
        core::GameManager& r = s.root();
        EXPECT_EQ(r.Location, row.location);
        // Exact, also past 2^31.
        EXPECT_EQ(r.Workload, row.workload);
        EXPECT_EQ(qint64(r.Workload), qint64(row.workload));
        EXPECT_EQ(r.CharmChance, row.charmChance);
        EXPECT_EQ(r.MaxRarityRoll, row.maxRoll);
        EXPECT_EQ(r.Progress, 0);
        EXPECT_EQ(r.LastLocation, row.setsLast ? row.location : "Meadows");
        EXPECT_EQ(background(s).texture(), row.picture);
        EXPECT_EQ(background(s).modulate(), row.background);
        EXPECT_EQ(barTint(s), row.bar);
        // The map puts itself away; the switcher still counts it as open.
        settle(s);
        EXPECT_EQ(panel(s, "Map").position(), kClosed);
        EXPECT_EQ(nav(s).OpenMenu, &panel(s, "Map"));
    }
}

// The scene's save timer, as the save upload makes it, running on a period of its own so
// that the travel's change shows.
static engine::Timer& saveTimer(TestScene& s, double period) {
    // Reuses the scene's timer if there is one, since a second one of the same name would leave it
    // unclear which of the two a lookup finds. Starting it here gives the tests a known period and
    // a fresh countdown.
    auto* timer = s.root().find<engine::Timer>("SaveTimer");
    if (!timer) timer = new engine::Timer(s.loop(), "SaveTimer", &s.root());
    timer->start(period);
    return *timer;
}

// The scene starts in the Hills, so this press is no travel: progress stays at 42 and the save
// period at 300, where a real travel would give 0 and 120. The map still closes.
TEST(Travel, TheCurrentPlaceOnlyPutsTheMapAway) {
    TestScene s;
    engine::Timer& timer = saveTimer(s, 300);
    s.root().Progress = 42;
    openMap(s);
    travelControl(s, "Low Tier/HillsButton").press();
    settle(s);
    EXPECT_EQ(s.root().Progress, 42);
    EXPECT_EQ(panel(s, "Map").position(), kClosed);
    EXPECT_EQ(timer.waitTime(), 300);
}

TEST(Travel, SaveComesEveryTwoMinutesOnceThePlayerTravels) {
    TestScene s;
    engine::Timer& timer = saveTimer(s, 300);
    // With 100 of the 300 seconds gone, 200 must be left after the travel. A restarted countdown
    // would read 120 instead; the new period counts from the next round on.
    s.loop().advanceSeconds(100);
    travelControl(s, "Low Tier/ForestButton").press();
    EXPECT_EQ(timer.waitTime(), 120);
    // The countdown under way runs on with its old period.
    EXPECT_NEAR(timer.timeLeft(), 200, 0.05);
    // Gathering grounds have to set the same period as the open places do.
    travelControl(s, "Gathering/QuarryButton").press();
    EXPECT_EQ(timer.waitTime(), 120);
}

TEST(Travel, TheMonolithGlowsWhereItPoints) {
    TestScene s;
    challenges::Monolith& monolith = s.root().monolith();
    // The glow depends on whether the place of arrival equals CurrentLocation, so it must appear
    // here and go out again on leaving for the Hills.
    monolith.CurrentLocation = "Mana Fields";
    travelControl(s, "Gathering/ManaFieldsButton").press();
    EXPECT_TRUE(monolith.glow()->visible());
    travelControl(s, "Low Tier/HillsButton").press();
    EXPECT_FALSE(monolith.glow()->visible());
}

// Each of the three values differs between Forest and Hills, so none can pass by having been left
// alone on the way back.
TEST(Travel, ForestAndBackRestoresTheHills) {
    TestScene s;
    travelControl(s, "Low Tier/ForestButton").press();
    travelControl(s, "Low Tier/HillsButton").press();
    EXPECT_EQ(s.root().Workload, 100);
    EXPECT_EQ(s.root().CharmChance, 1000);
    EXPECT_EQ(s.root().MaxRarityRoll, 1);
    EXPECT_EQ(s.root().LastLocation, "Hills");
}

TEST(Travel, DungeonsKeepTheLastOpenLocationAndReturnThereWhenKeysRunOut) {
    TestScene s;
    s.root().TowerKeys = 3;
    s.root().CitadelKeys = 1;
    // Two dungeons in a row after the Void: moving from the Tower to the Citadel must not make the
    // Tower the place to return to.
    travelControl(s, "Low Tier/VoidButton").press();
    travelControl(s, "High Tier/TowerMapButton").press();
    travelControl(s, "High Tier/CitadelMapButton").press();
    EXPECT_EQ(s.root().LastLocation, "Void");
    EXPECT_EQ(s.root().Location, "Citadel");

    // The Citadel's last key goes with the next full bar.
    s.root().RollLoot(1, s.root().MaxRarityRoll, 0, 0);
    EXPECT_EQ(s.root().CitadelKeys, 0);
    EXPECT_EQ(s.root().TowerKeys, 3);
    EXPECT_EQ(s.root().Location, "Void");
    EXPECT_EQ(s.root().Workload, 2000000);
    EXPECT_EQ(s.root().CharmChance, 300);
    EXPECT_EQ(s.root().MaxRarityRoll, 43);
    // A line of its own, like every line of the log.
    EXPECT_TRUE(
        s.root().lootLog().text().endsWith("\n[color=red]No Dungeon Keys remaining![/color]"));
}

TEST(Travel, AKeyCountTakenToZeroInsideStaysAtZero) {
    // Keys taken away while the player is inside: the next bar finds none to spend and
    // takes the player out without running the count below 0.
    TestScene s;
    // Entry needs a key, so the count is set before the travel and emptied only once the player is
    // inside.
    s.root().TowerKeys = 2;
    travelControl(s, "Low Tier/HillsButton").press();
    travelControl(s, "High Tier/TowerMapButton").press();
    s.root().TowerKeys = 0;
    s.root().RollLoot(1, s.root().MaxRarityRoll, 0, 0);
    EXPECT_EQ(s.root().TowerKeys, 0);
    EXPECT_EQ(s.root().Location, "Hills");
}

TEST(Travel, NoxiousSpireReturnsToTheVolcano) {
    TestScene s;
    s.root().NoxiousKeys = 1;
    travelControl(s, "Low Tier/VolcanoButton").press();
    travelControl(s, "High Tier/NoxiousSpireMapButton").press();
    EXPECT_EQ(s.root().Location, "Noxious Spire");
    // The single key is spent by this roll, so entering and returning are both covered with the
    // smallest count that lets the player in.
    s.root().RollLoot(1, s.root().MaxRarityRoll, 0, 0);
    EXPECT_EQ(s.root().NoxiousKeys, 0);
    EXPECT_EQ(s.root().Location, "Volcano");
    EXPECT_EQ(s.root().Workload, 500000);
}

TEST(Travel, ADungeonWithoutKeysIsNotEntered) {
    // The button is disabled without keys, but the monolith and other callers press it by
    // program: with nothing to spend there the player stays where they are.
    TestScene s;
    s.root().Progress = 30;
    openMap(s);
    for (const char* control : {"High Tier/TowerMapButton", "High Tier/AncientRiseMapButton"}) {
        SCOPED_TRACE(control);
        // Both counts are written again on each pass. Zero and a negative count must be refused
        // alike, so a test for exactly zero would not be enough.
        s.root().TowerKeys = 0;
        s.root().AncientKeys = -2;
        travelControl(s, control).press();
        settle(s);
        EXPECT_EQ(s.root().Location, "Hills");
        EXPECT_EQ(s.root().Progress, 30);
        EXPECT_EQ(s.root().Workload, 100);
        // A refused entry leaves the map open, whereas pressing the current place closes it.
        EXPECT_EQ(panel(s, "Map").position(), kOpen);
    }
}

TEST(Map, DungeonTabShowsOnlyWithEverySlotMythical) {
    TestScene s;
    setAllSlots(s, 4096);
    // One slot below 4096 is enough to keep the tab hidden, however good the others are.
    s.root().Slots["Boots"] = 1024;
    openMap(s);
    auto& tabs = s.find<shell::LocationTabs>("Canvas/Map/LocationContainer");
    // The titles include the hidden tab; hiding changes visibility and not the list, so the tab
    // indices stay valid.
    EXPECT_EQ(tabs.titles(), QStringList({"Low Tier", "High Tier", "Gathering"}));
    EXPECT_TRUE(tabs.tabHidden(shell::LocationTabs::kHighTier));
    EXPECT_FALSE(tabs.tabHidden(shell::LocationTabs::kLowTier));
    EXPECT_FALSE(tabs.tabHidden(shell::LocationTabs::kGathering));
    s.root().Slots["Boots"] = 4096;
    s.advance();
    // Better gear alone does not reveal the tab while the map stays as it is: the check runs when
    // the map is opened, as the next lines show.
    EXPECT_TRUE(tabs.tabHidden(shell::LocationTabs::kHighTier));
    openMap(s);
    EXPECT_FALSE(tabs.tabHidden(shell::LocationTabs::kHighTier));
}

TEST(Map, OpeningShowsTheBoughtRegions) {
    TestScene s;
    s.root().Hills = 1;
    s.root().Forest = 1;
    engine::Button& forest = travelControl(s, "Low Tier/ForestButton");
    engine::Button& lake = travelControl(s, "Low Tier/LakeButton");
    // Forest is already owned here, yet its button is still disabled. Opening the map is what
    // carries the region flags over to the buttons, so a purchase shows there on the next opening.
    EXPECT_TRUE(forest.disabled());
    openMap(s);
    EXPECT_FALSE(travelControl(s, "Low Tier/HillsButton").disabled());
    EXPECT_EQ(travelControl(s, "Low Tier/HillsButton").text(), "Hills\nCommon Loot");
    EXPECT_FALSE(forest.disabled());
    EXPECT_EQ(forest.text(), "Forest\nCommon-Uncommon Loot");
    EXPECT_TRUE(forest.find<engine::Control>("Sprite")->visible());
    EXPECT_TRUE(forest.find<engine::Control>("Sprite2")->visible());
    // Lake was not bought, so opening must leave both its button and its picture off.
    EXPECT_TRUE(lake.disabled());
    EXPECT_FALSE(lake.find<engine::Control>("Sprite")->visible());
}

TEST(GatheringGrounds, ArrivalSizesTheBarByPowerAndTool) {
    struct Ground {
        const char* location;
        const char* control;
        const char* tool;
        const char* picture;
        QColor tint;
    };
    // Button names need not match the place: GraveyardButton leads to the Maelstrom.
    const Ground grounds[] = {
        {"Woodlands", "WoodlandsButton", "Axe", "assets/axe.png", rgba(0.6, 0.2, 0, 1)},
        {"Quarry", "QuarryButton", "Pickaxe", "assets/pickaxe.png", rgba(0.5, 0.5, 0.5, 1)},
        {"Meadows", "MeadowsButton", "Shovel", "assets/shovel.png", rgba(0, 0.4, 0, 1)},
        {"Mana Fields", "ManaFieldsButton", "Wand", "assets/wand.png", rgba(0.2, 0.2, 0.8, 1)},
        {"Maelstrom", "GraveyardButton", "Vessel", "assets/vessel.png", rgba(0.57, 0.43, 0.84, 1)},
    };
    for (const Ground& g : grounds) {
        SCOPED_TRACE(g.location);
        TestScene s;
        s.root().Power = 100;
        s.root().Progress = 12;
        travelControl(s, QStringLiteral("Gathering/") + g.control).press();
        EXPECT_EQ(s.root().Location, g.location);
        EXPECT_EQ(s.root().LastLocation, g.location);
        // Power 100 times a fresh tool's value of 10, less one. The test with an Axe of 7.5 gets
        // 749 in the same way.
        EXPECT_EQ(s.root().Workload, 999);
        EXPECT_EQ(s.root().CharmChance, 1000);
        EXPECT_EQ(s.root().MaxRarityRoll, 0);
        EXPECT_EQ(s.root().Progress, 0);
        EXPECT_EQ(background(s).texture(), g.picture);
        QColor faint = g.tint;
        // Background and bar share one colour here, and only the alpha differs. It is set from a
        // float, as in rgba, so the comparison stays exact.
        faint.setAlphaF(0.2f);
        EXPECT_EQ(background(s).modulate(), faint);
        EXPECT_EQ(barTint(s), g.tint);
    }
}

// Arrival fixes the bar at 100 * 7.5 - 1 = 749. Power 5000 and an Axe of 4 would make it 19999,
// but pressing the same place again is no arrival, so neither the bar nor the progress of 300 may
// change.
TEST(GatheringGrounds, BarStaysAsOnArrivalUntilThePlayerLeaves) {
    TestScene s;
    s.root().Power = 100;
    s.root().Tools["Axe"] = 7.5;
    travelControl(s, "Gathering/WoodlandsButton").press();
    EXPECT_EQ(s.root().Workload, 749);
    s.root().Progress = 300;
    s.root().Power = 5000;
    s.root().Tools["Axe"] = 4;
    travelControl(s, "Gathering/WoodlandsButton").press();
    EXPECT_EQ(s.root().Workload, 749);
    EXPECT_EQ(s.root().Progress, 300);
}

// With power 40 and a tool of 9.5 the bar is 379: nine presses of 40 reach 360 and the tenth
// passes it. With a tool of 9 it is 359, and the ninth press is enough; without the one taken off,
// these whole values would sit right on the edge.
TEST(GatheringGrounds, BarFillsAfterToolValuePressesRoundedUp) {
    const std::pair<double, int> cases[] = {{10, 10}, {9.5, 10}, {9, 9}, {4, 4}};
    for (const auto& [tool, presses] : cases) {
        SCOPED_TRACE(tool);
        TestScene s;
        setAllSlots(s, 4); // power 40
        // Has to run before the travel, because it turns the slots into the power that arrival
        // sizes the bar by.
        s.advance();
        s.root().Tools["Shovel"] = tool;
        travelControl(s, "Gathering/MeadowsButton").press();
        int pressed = 0;
        // Progress is 0 at the start and again once the bar is full, so the first press must come
        // before the test. The limit of 20 ends the loop if the bar does not fill.
        do {
            s.root().grind();
            ++pressed;
        } while (s.root().Progress != 0 && pressed < 20);
        EXPECT_EQ(pressed, presses);
    }
}

TEST(DungeonList, ButtonsShowKeysAndOpenByGear) {
    TestScene s;
    const QString tab = "Canvas/Map/LocationContainer/High Tier/";
    engine::Button& tower = button(s, tab + "TowerMapButton");
    engine::Button& storeTower = button(s, "Canvas/Store/DungeonUnlocks/CountrySideButton");

    // All slots Mythical, no keys: shown with 0 keys and disabled, the store sells its keys.
    setAllSlots(s, 4096);
    s.advance();
    EXPECT_EQ(tower.text(), "Tower\nBest Loot - Shrouded\nKeys: 0");
    EXPECT_TRUE(tower.disabled());
    EXPECT_TRUE(tower.find<engine::Control>("Sprite3")->visible());
    EXPECT_TRUE(tower.find<engine::Control>("Sprite4")->visible());
    EXPECT_TRUE(storeTower.visible());

    // Keys won below the threshold: enabled, but neither decorations nor store button.
    s.root().Slots["Cape"] = 1024;
    s.root().TowerKeys = 2;
    s.advance();
    EXPECT_EQ(tower.text(), "Tower\nBest Loot - Shrouded\nKeys: 2");
    EXPECT_FALSE(tower.disabled());
    EXPECT_FALSE(tower.find<engine::Control>("Sprite3")->visible());
    EXPECT_FALSE(storeTower.visible());
}

TEST(DungeonList, DeepDungeonsAppearOnceAndStay) {
    TestScene s;
    const QString tab = "Canvas/Map/LocationContainer/High Tier/";
    engine::Button& noxious = button(s, tab + "NoxiousSpireMapButton");
    engine::Button& storeNoxious = button(s, "Canvas/Store/DungeonUnlocks/NoxiousSpireButton");
    // Deep dungeons start hidden, but the Sanctum is listed from the start. The scene has to
    // advance before visibility is read.
    s.advance();
    EXPECT_FALSE(noxious.visible());
    EXPECT_FALSE(button(s, tab + "FrigidThroneMapButton").visible());
    EXPECT_TRUE(button(s, tab + "SanctumMapButton").visible());

    setAllSlots(s, 1048576);
    s.root().NoxiousKeys = 4;
    s.advance();
    EXPECT_TRUE(noxious.visible());
    EXPECT_EQ(noxious.text(), "Noxious Spire\nBest Loot - Baneful\nKeys: 4");
    EXPECT_TRUE(storeNoxious.visible());
    // Gear of 1048576 in all slots brings out the Noxious Spire but not yet the Ancient Rise.
    EXPECT_FALSE(button(s, tab + "AncientRiseMapButton").visible());

    // One below the threshold in a single slot: the map button, once shown, stays, but its
    // decoration and the store button follow the current gear and disappear.
    s.root().Slots["Sword"] = 1048575;
    s.advance();
    EXPECT_TRUE(noxious.visible());
    EXPECT_FALSE(noxious.find<engine::Control>("Sprite11")->visible());
    EXPECT_FALSE(storeNoxious.visible());
}
