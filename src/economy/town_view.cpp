/*
 * Draws the town: its name and population, the buy buttons, the statistics, and a picture that
 * fills up with the town level. Calibrate rewrites all the texts and reveals the buildings that
 * the level has reached; it runs at construction, after purchases and naming, and on the town's
 * refresh. Separately, a frame callback moves the citizens and clouds while the panel stands open.
 * Each walker redraws its own look on entering and on every turn at an edge, through its own
 * Calibrate. Randomness comes from the game manager's shared source.
 */
#include "economy/town_view.h"

#include "core/game_manager.h"
#include "economy/town.h"
#include "economy/town_prices.h"
#include "engine/markup.h"
#include "engine/number_format.h"

#include <algorithm>

namespace economy {

namespace {

// Has to equal the constant of the same name in town.cpp; walk compares the panel's position with
// it exactly.
const QPointF kPanelOpen{0, 180};

// The picture's buildings by layer, with the town level each appears from: the front row
// fills first, the back row behind it later, the final row crowns a large town.
const char* const kBuildingNames[] = {"Windmill",   "TwoStoryA", "TwoStoryAF", "OneStoryA",
                                      "OneStoryAF", "TwoStoryB", "TwoStoryBF", "OneStoryB",
                                      "OneStoryBF", "Blacksmith"};
// The levels line up by index with kBuildingNames, so a name added or moved there shifts every row
// here. A level is a third of the building total: the final row's 156 needs 468 buildings.
struct Layer {
    const char* name;
    int levels[10]; // by kBuildingNames; -1 where the layer has no such building
};
const Layer kLayers[] = {
    {"FinalLayer", {150, 96, 104, 88, 112, 120, 128, 136, 144, 156}},
    {"BackLayer", {60, 34, 38, 30, 42, 46, 50, 54, 58, -1}},
    {"FrontLayer", {12, 1, 3, 2, 5, 7, 9, 15, 18, 24}},
};
// Each ground appears together with the first building of a row: 30 is the back row's lowest level
// and 88 the final row's.
const struct {
    const char* name;
    int level;
} kGrounds[] = {{"Ground4", 30}, {"Ground2", 88}};

// A few walk from the start; more move in as the town grows.
const int kCitizenLevels[] = {0, 0, 4, 10, 20, 35, 50, 80, 110, 140};
constexpr int kClouds = 3;

} // namespace

TownBuilding::TownBuilding(const QString& name, int levelReq, QObject* parent)
    : engine::Control(name, parent), LevelReq(levelReq) {
    hide();
}

// Only ever shows. A building once revealed stays in the picture even if a lower level is passed
// later.
void TownBuilding::Calibrate(qint64 TownLevel) {
    if (TownLevel >= LevelReq) show();
}

TownWalker::TownWalker(const QString& name, core::GameManager& root, QObject* parent)
    : engine::Sprite(name, parent), root_(root) {}

// The order matters: Calibrate picks the height and keeps x, then the last line picks x and keeps
// that height. It is called once the walker is fully constructed, so that the Calibrate of the
// citizen or cloud runs. The starting range lies inside the edges at which both kinds turn.
void TownWalker::enterScene() {
    WalkDirection = root_.rng().randi_range(0, 1);
    Calibrate();
    setPosition({double(root_.rng().randi_range(-31, 711)), position().y()});
}

// The direction is set outright and not flipped. A citizen that turned at -33 and comes back at
// speed 0.5 is at -32.5, still past the edge of -32; it turns again, but still to the right, so it
// cannot get stuck. Each turn also draws a new look and speed.
void TownWalker::turnAtEdges(double leftEdge, double rightEdge) {
    if (position().x() < leftEdge) {
        WalkDirection = 1;
        Calibrate();
    } else if (position().x() > rightEdge) {
        WalkDirection = 0;
        Calibrate();
    }
}

Citizen::Citizen(const QString& name, int levelReq, core::GameManager& root, QObject* parent)
    : TownWalker(name, root, parent), LevelReq(levelReq) {
    hide();
    setRotation(Rotation);
}

// Draws a new look, speed and height but leaves x alone, so a citizen turning at an edge stays
// there. This is also where a hidden citizen appears once the level allows it, so one may move in
// some time after the level was reached.
void Citizen::Calibrate() {
    if (TownView::townLevel(root_) >= LevelReq) show();
    engine::RandomSource& rng = root_.rng();
    // One channel comes from the brighter range and two from the dimmer one; the shuffle decides
    // which of red, green and blue gets the brighter value.
    ColorArray = {rng.randf_range(0.8, 1), rng.randf_range(0.7, 0.9), rng.randf_range(0.7, 0.9)};
    rng.shuffle(ColorArray);
    setModulate(QColor::fromRgbF(float(ColorArray[0]), float(ColorArray[1]), float(ColorArray[2])));
    WalkSpeed = rng.randf_range(0.5, 1.5);
    setPosition({position().x(), double(rng.randi_range(194, 239))});
    const int column = int(rng.randi_range(0, 10));
    const int row = int(rng.randi_range(0, 1));
    // The signal is sent only when the drawn column or row differs, so an equal draw causes no
    // update.
    if (column != column_ || row != row_) {
        column_ = column;
        row_ = row;
        emit lookChanged();
    }
}

void Citizen::walk(double delta) {
    // WalkSpeed is a distance per call; delta drives only the tilt below.
    const double step = WalkDirection == 0 ? -WalkSpeed : WalkSpeed;
    setFlipH(WalkDirection == 1);
    setPosition(position() + QPointF(step, 0));
    turnAtEdges(-32, 712);
    setRotation(Rotation);
    WalkTime += delta;
    // The tilt changes sides after more than 0.2 seconds: with frames of 0.06 that is the fourth,
    // at 0.24. The new tilt is applied on the next call, as the rotation was already set above.
    if (WalkTime > 0.2) {
        Rotation = -Rotation;
        WalkTime = 0;
    }
}

Cloud::Cloud(const QString& name, core::GameManager& root, QObject* parent)
    : TownWalker(name, root, parent) {}

// Keeps x like the citizen's version. Even the fastest cloud, at 0.1, moves at a fifth of the
// slowest citizen's speed.
void Cloud::Calibrate() {
    static const char* const images[] = {"assets/buildings/cloud 1.png",
                                         "assets/buildings/cloud2.png",
                                         "assets/buildings/cloud3.png"};
    engine::RandomSource& rng = root_.rng();
    setTexture(QLatin1String(images[rng.randi_range(0, 2)]));
    WalkSpeed = rng.randf_range(0.01, 0.1);
    setPosition({position().x(), double(rng.randi_range(-8, 72))});
}

void Cloud::walk(double) {
    // Once mirrored a cloud stays so: only the rightward drift flips it.
    if (WalkDirection == 1) setFlipH(true);
    setPosition(position() + QPointF(WalkDirection == 0 ? -WalkSpeed : WalkSpeed, 0));
    turnAtEdges(-40, 720);
}

TownView::TownView(core::GameManager& root, engine::Control* town)
    : engine::Control(QStringLiteral("TownSim"), town),
      TownNameCallout(new engine::RichLabel(QStringLiteral("TownNameCallout"), this)),
      ArmoryStats(new engine::RichLabel(QStringLiteral("ArmoryStats"), this)),
      MillStats(new engine::RichLabel(QStringLiteral("MillStats"), this)),
      StockpileStats(new engine::RichLabel(QStringLiteral("StockpileStats"), this)),
      Button4(new engine::Button(QStringLiteral("Button4"), this)),
      TownGraphics(new engine::Control(QStringLiteral("TownGraphics"), this)),
      TownHall(new engine::Sprite(QStringLiteral("TownHall"), TownGraphics)), root_(root),
      town_(*town) {
    Button4->setText(QStringLiteral("Rename"));
    for (const Layer& layer : kLayers) {
        auto* node = new engine::Control(QLatin1String(layer.name), TownGraphics);
        // A level of -1 means that the layer lacks this building, so no object is made for it.
        for (int i = 0; i < 10; ++i)
            if (layer.levels[i] >= 0)
                buildings.append(
                    new TownBuilding(QLatin1String(kBuildingNames[i]), layer.levels[i], node));
    }
    for (const auto& ground : kGrounds)
        buildings.append(new TownBuilding(QLatin1String(ground.name), ground.level, TownGraphics));
    auto* citizens = new engine::Control(QStringLiteral("Citizens"), TownGraphics);
    for (int i = 0; i < int(std::size(kCitizenLevels)); ++i)
        walkers.append(
            new Citizen(QStringLiteral("Citizen%1").arg(i + 1), kCitizenLevels[i], root, citizens));
    auto* clouds = new engine::Control(QStringLiteral("Clouds"), TownGraphics);
    for (int i = 0; i < kClouds; ++i)
        walkers.append(new Cloud(QStringLiteral("Cloud%1").arg(i + 1), root, clouds));

    connect(Button4, &engine::Button::pressed, this, &TownView::_on_button_4_pressed);
    root.loop().onFrame(this, [this](double delta) { walk(delta); });
    Calibrate();
    for (TownWalker* w : walkers)
        w->enterScene();
}

// Whole division drops the remainder: 5 buildings give level 1, and 479 give 159. Level 160 is
// reached only with 480, the cap of all three kinds together.
qint64 TownView::townLevel(const core::GameManager& root) {
    return (root.Armories + root.Mills + root.Stockpiles) / 3;
}

// Builds a new list on each call, in the order of walkers. It only points to the citizens and does
// not own them.
QList<QObject*> TownView::citizens() const {
    QList<QObject*> list;
    for (TownWalker* w : walkers)
        if (qobject_cast<Citizen*>(w)) list.append(w);
    return list;
}

QList<QObject*> TownView::clouds() const {
    QList<QObject*> list;
    for (TownWalker* w : walkers)
        if (qobject_cast<Cloud*>(w)) list.append(w);
    return list;
}

void TownView::Calibrate() {
    core::GameManager& g = root_;
    // ShowTownName is 1 while the player renames the town. Without that test the periodic refresh
    // would close the window while the player is typing.
    if (!g.TownName.isEmpty() && ShowTownName == 0)
        if (auto* window = town_.require<engine::Control>(QStringLiteral("NameTown")))
            window->hide();

    // The names match the buttons the town creates, and each pair of resources has to match the
    // pair the town's handler pays with.
    const struct {
        const char* button;
        qint64 count;
        double cost;
        qint64 paidA, paidB;
        const char* caption;
        const char* paidIn;
    } kinds[] = {
        {"Button", g.Armories, g.ArmoryCost, g.Wood, g.Ore, "Buy Armory: ", " wood and ore"},
        {"Button2", g.Mills, g.MillCost, g.Wood, g.Herbs, "Buy Mill: ", " wood and herbs"},
        {"Button3", g.Stockpiles, g.StockpileCost, g.Ore, g.Herbs,
         "Buy Stockpile: ", " ore and herbs"},
    };
    for (const auto& k : kinds) {
        auto* button = town_.require<engine::Button>(QLatin1String(k.button));
        if (!button) continue;
        const bool below = k.count < Town::kMaxOfKind;
        // The figure shown is the price a purchase takes.
        const qint64 price = townPriceTaken(k.cost);
        // A button is enabled only below the cap and when both resources cover the whole price. A
        // cost of 120.9 counts as 120, the amount buy will take.
        button->setDisabled(!(below && k.paidA >= price && k.paidB >= price));
        // At the cap the button keeps its MAX text.
        if (below)
            button->setText(QLatin1String(k.caption) + engine::townPriceText(double(price)) +
                            QLatin1String(k.paidIn));
    }

    const qint64 total = g.Armories + g.Mills + g.Stockpiles;
    // One draw serves the whole town, so 30 buildings give between 30030 and 33000 people, and a
    // town without buildings has none.
    const qint64 population = total * (1000 + g.rng().randi_range(1, 100));
    // The name is the player's own text: shown as typed, never read as markup.
    TownNameCallout->setText(
        QStringLiteral("[center][font_size=45]") + engine::markup::escape(g.TownName) +
        QStringLiteral("[/font_size]\n[font_size=30]Pop. ") + QString::number(population));

    // The armory and stockpile percentages are worked out from the counts, while the mill line
    // reads the stored TownDelay. At 160 armories the text says 50% power, and 160 stockpiles also
    // give 50%.
    ArmoryStats->setText(
        QStringLiteral("Armories: ") + QString::number(g.Armories) + QStringLiteral(" / ") +
        engine::roundedRealText(10 + 0.25 * double(g.Armories), 4) + QStringLiteral("% Power"));
    MillStats->setText(QStringLiteral("Mills: ") + QString::number(g.Mills) +
                       QStringLiteral(" / ") + engine::roundedRealText(g.TownDelay, 4) +
                       QStringLiteral("s Town Timer"));
    StockpileStats->setText(QStringLiteral("Stockpiles: ") + QString::number(g.Stockpiles) +
                            QStringLiteral(" / ") +
                            engine::roundedRealText(0.3125 * double(g.Stockpiles), 4) +
                            QStringLiteral("% Crit Chance"));

    const qint64 level = townLevel(g);
    // The last picture needs level 160, which means every building of the town has been bought.
    TownHall->setTexture(level < 80    ? QStringLiteral("assets/buildings/Townhall1.png")
                         : level < 160 ? QStringLiteral("assets/buildings/Townhall2.png")
                                       : QStringLiteral("assets/buildings/Townhall3.png"));
    for (TownBuilding* b : buildings)
        b->Calibrate(level);
}

// Setting the flag keeps later calibrations from hiding the window. It stays set until NameTown
// accepts a name and clears it.
void TownView::_on_button_4_pressed() {
    if (auto* window = town_.require<engine::Control>(QStringLiteral("NameTown"))) window->show();
    ShowTownName = 1;
}

void TownView::walk(double delta) {
    // Citizens and clouds hold still while the panel is closed or sliding.
    if (town_.position() != kPanelOpen || town_.sliding()) return;
    for (TownWalker* w : walkers)
        w->walk(delta);
}

} // namespace economy
