/*
 * Turns ten regular charms into one mega charm in three ways: a convert button does it once, a tap
 * on a picture does it once without refreshing the buttons, and the convert-all run repeats passes
 * on a timer until no resource has ten left. All three work on the counters of the game state
 * through the member pointers in rows_, and the labels are only copies of them. With the Krampus
 * out, a lucky roll gives the mega charm without taking the ten. The order of the Kind enum is
 * also that of rows_ and of the info texts, which are indexed with it.
 */
#include "challenges/charms.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "engine/number_format.h"
#include "engine/timer.h"

namespace challenges {

namespace {
using core::GameState;

// Ten regular charms make one mega charm.
constexpr qint64 kPerMega = 10;

const QString kKrampusLine = QStringLiteral("\nKrampus saved your charms");

// The words of one resource's info text.
struct InfoWords {
    const char* gained; // "Gold gained from"
    const char* charm;  // "Merchant Charms"
    const char* name;   // colour of the charm's name
    const char* amount; // colour of the amounts
    qint64 perRegular;  // what one regular charm gives
};
// In the order of Kind, which is the index. Mana gives 2 per charm where the others give 10, so 5
// mana charms read as +10 and 5 gold charms as +50.
const InfoWords kInfo[] = {
    {"Gold gained from", "Merchant Charms", "yellow", "gold", 10},
    {"Wood gained from", "Forester Charms", "peru", "brown", 10},
    {"Herbs gained from", "Forager Charms", "green", "lawngreen", 10},
    {"Ore gained from", "Mineral Charms", "gray", "darkgray", 10},
    {"Mana gained from", "Magus Charms", "orchid", "mediumpurple", 2},
};

// The mega share comes in as finished text because its form differs: gold shows two figures, the
// others one percentage. The regular amount is worked out here, so 7 gold charms give +70.
QString infoText(const InfoWords& w, qint64 regular, const QString& megaShare) {
    const QString head =
        QStringLiteral("[center]%1 [color=%2]").arg(QLatin1String(w.gained), QLatin1String(w.name));
    const QString amount = QStringLiteral("[/color]:\n[color=%1]+").arg(QLatin1String(w.amount));
    return head + QLatin1String(w.charm) + amount + QString::number(regular * w.perRegular) +
           QStringLiteral("[/color]\n\n") + head + QStringLiteral("Mega ") +
           QLatin1String(w.charm) + amount + megaShare + QStringLiteral("[/color]");
}
} // namespace

// CharmInfo is the parent of the five info labels and of the close button, so the class has to
// declare it before them.
Charms::Charms(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Charms"), canvas),
      CharmInfoButton(new engine::Button(QStringLiteral("CharmInfoButton"), this)),
      ConvertAllButtonTimer(new engine::Timer(root.loop(), QStringLiteral("ConvertAllButtonTimer"),
                                              this, kConvertAllStep, true)),
      CharmInfoButton2(new engine::Button(QStringLiteral("CharmInfoButton2"), this)),
      CharmInfo(new engine::Control(QStringLiteral("CharmInfo"), this)),
      GoldInfo(new engine::RichLabel(QStringLiteral("GoldInfo"), CharmInfo)),
      WoodInfo(new engine::RichLabel(QStringLiteral("WoodInfo"), CharmInfo)),
      HerbInfo(new engine::RichLabel(QStringLiteral("HerbInfo"), CharmInfo)),
      OreInfo(new engine::RichLabel(QStringLiteral("OreInfo"), CharmInfo)),
      ManaInfo(new engine::RichLabel(QStringLiteral("ManaInfo"), CharmInfo)),
      CharmInfoGoAway(new engine::Button(QStringLiteral("CharmInfoGoAway"), CharmInfo)),
      root_(root) {
    // Must follow the order of Kind, since row() and the conversions index with it. The first
    // field only builds element names: the last row works on the mana counters, but its elements
    // are SoulCharms, MSoulCharms and SoulConvertButton.
    rows_ = {
        {"Gold", &GameState::GoldCharms, &GameState::MGoldCharms},
        {"Wood", &GameState::WoodCharms, &GameState::MWoodCharms},
        {"Herb", &GameState::HerbCharms, &GameState::MHerbCharms},
        {"Ore", &GameState::OreCharms, &GameState::MOreCharms},
        {"Soul", &GameState::ManaCharms, &GameState::MManaCharms},
    };
    const char* const icons[] = {"assets/goldicon.png", "assets/woodicon.png",
                                 "assets/herbicon.png", "assets/oreicon.png",
                                 "assets/manaicon.png"};
    // Matched to rows_ by position, as the icons are; a new row needs an entry in both.
    void (Charms::*const handlers[])() = {
        &Charms::_on_gold_convert_button_pressed, &Charms::_on_wood_convert_button_pressed,
        &Charms::_on_herb_convert_button_pressed, &Charms::_on_ore_convert_button_pressed,
        &Charms::_on_soul_convert_button_pressed};
    for (int i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        const QString kind = QLatin1String(r.kind);
        r.count = new engine::Label(kind + QStringLiteral("Charms"), this);
        r.megaCount = new engine::Label(u'M' + kind + QStringLiteral("Charms"), this);
        r.convert = new engine::Button(kind + QStringLiteral("ConvertButton"), this);
        r.icon = new engine::Sprite(QStringLiteral("Icon"), r.convert);
        r.icon->setTexture(QLatin1String(icons[i]));
        connect(r.convert, &engine::Button::pressed, this, handlers[i]);
    }
    // The quiet conversions: a tap on a charm's picture converts ten of it at once, leaving
    // the convert buttons as they were. Mana has none.
    void (Charms::*const quiet[])() = {
        &Charms::_on_button_pressed, &Charms::_on_wood_button_pressed,
        &Charms::_on_herb_button_pressed, &Charms::_on_ore_button_pressed};
    const char* const quietNames[] = {"Button", "WoodButton", "HerbButton", "OreButton"};
    // These buttons are not kept in members; the panel is their parent, and only their pressed
    // signal matters here.
    for (int i = 0; i < 4; ++i)
        connect(new engine::Button(QLatin1String(quietNames[i]), this), &engine::Button::pressed,
                this, quiet[i]);
    CharmInfoButton->setText(QStringLiteral("Convert All"));
    CharmInfoButton2->setText(QStringLiteral("Info"));
    CharmInfoGoAway->setText(QStringLiteral("Close"));
    CharmInfo->hide();
    connect(CharmInfoButton, &engine::Button::pressed, this,
            &Charms::_on_charm_info_button_pressed);
    connect(ConvertAllButtonTimer, &engine::Timer::timeout, this,
            &Charms::_on_convert_all_button_timer_timeout);
    connect(CharmInfoButton2, &engine::Button::pressed, this,
            &Charms::_on_charm_info_button_2_pressed);
    connect(CharmInfoGoAway, &engine::Button::pressed, this, &Charms::_on_charminfogoaway_pressed);
    CalibrateButtons();
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void Charms::frameUpdate() {
    // The pointer turns null by itself if the button is destroyed, so a rebuilt menu is looked up
    // and connected again, while a living button is connected only once.
    if (!menuEntry_) {
        // The menu is built after the panels; once it is there its entry refreshes this
        // panel each time it opens it.
        menuEntry_ = root_.canvas()->find<engine::Button>(
            QStringLiteral("Navigation/VboxLeft2/CharmButton"));
        if (!menuEntry_) return;
        connect(menuEntry_, &engine::Button::pressed, this, &Charms::CalibrateButtons);
    }
    // The mana charms alone do not open the entry.
    const bool any = root_.GoldCharms != 0 || root_.OreCharms != 0 || root_.HerbCharms != 0 ||
                     root_.WoodCharms != 0 || root_.MGoldCharms != 0 || root_.MOreCharms != 0 ||
                     root_.MHerbCharms != 0 || root_.MWoodCharms != 0;
    menuEntry_->setDisabled(!any);
    menuEntry_->setText(any ? QStringLiteral("Charms") : QStringLiteral("???"));
}

// Call it after any change of the counters that the panel should show; apart from the quiet
// conversions, nothing else here writes the counter labels.
void Charms::CalibrateButtons() {
    for (const Row& r : rows_) {
        // Nine charms leave the button disabled, ten enable it.
        const bool enough = root_.*r.regular >= kPerMega;
        r.convert->setDisabled(!enough);
        r.convert->setText(enough ? QStringLiteral("Convert")
                                  : QStringLiteral("Not\nEnough\nCharms"));
        r.icon->setVisible(enough);
    }
    for (const Row& r : rows_) {
        r.count->setText(QString::number(root_.*r.regular));
        r.megaCount->setText(QString::number(root_.*r.mega));
    }
}

bool Charms::krampusActive() const {
    return root_.ActivePet == u"Krampus";
}

bool Charms::krampusRoll() {
    // Rolled before the pet is looked at. Joining both into one expression with the pet first
    // would skip the roll whenever another pet is out.
    const bool hit = root_.petChance(1.5);
    return hit && krampusActive();
}

// Example: 23 regular and 1 mega become 13 and 2, or 23 and 2 when the Krampus saves them. The
// roll is made even if there are too few charms.
void Charms::convertOne(Kind kind) {
    const bool saved = krampusRoll();
    const Row& r = rows_[kind];
    // Needed although a short row's button is disabled: a quiet conversion from 12 to 2 leaves the
    // button enabled, and the next press must not take the count below zero.
    if (root_.*r.regular >= kPerMega) {
        if (saved)
            root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation, kKrampusLine);
        else
            root_.*r.regular -= kPerMega;
        ++(root_.*r.mega);
    }
    CalibrateButtons();
}

void Charms::convertQuietly(Kind kind) {
    // Unlike krampusRoll(), the pet is tested first, so no roll is made while another pet is out.
    const bool saved = krampusActive() && root_.petChance(1.5);
    const Row& r = rows_[kind];
    if (root_.*r.regular < kPerMega) return;
    if (saved)
        root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation, kKrampusLine);
    else
        root_.*r.regular -= kPerMega;
    ++(root_.*r.mega);
    // The buttons wait for the next refresh, but the counters show what the player holds.
    r.count->setText(QString::number(root_.*r.regular));
    r.megaCount->setText(QString::number(root_.*r.mega));
}

// Nothing is converted yet; the first pass comes with the timeout. The button stays disabled until
// the run ends, so a second run cannot be started from it meanwhile.
void Charms::_on_charm_info_button_pressed() {
    CharmInfoButton->setDisabled(true);
    for (const Row& r : rows_)
        r.convert->setDisabled(true);
    ConvertAllButtonTimer->start();
}

// One pass converts at most ten charms of each resource. With 35 gold and 12 wood and no luck, the
// passes leave 25 and 2, then 15, then 5; the fourth converts nothing and ends the run.
void Charms::_on_convert_all_button_timer_timeout() {
    // One roll covers the whole pass: a lucky one saves the charms of all resources converted in
    // it. Their counts stay at ten or more, so the run gets at least one further pass out of them.
    const bool saved = krampusRoll();
    bool converted = false;
    for (Kind kind : {Gold, Wood, Ore, Herb, Mana}) {
        const Row& r = rows_[kind];
        if (root_.*r.regular < kPerMega) continue;
        ++(root_.*r.mega);
        if (!saved) root_.*r.regular -= kPerMega;
        converted = true;
    }
    // Logged once per pass, however many resources were saved, and not at all when the pass
    // converted nothing.
    if (saved && converted)
        root_.lootLog().appendIf(root_.lootLogFiltering().PetActivation, kKrampusLine);
    CalibrateButtons();
    // CalibrateButtons() does not touch the convert-all button, so the pass that finds nothing to
    // convert has to enable it again.
    if (converted)
        ConvertAllButtonTimer->start();
    else
        CharmInfoButton->setDisabled(false);
}

// The texts are built when the window opens and do not follow the counters while it stays open.
void Charms::_on_charm_info_button_2_pressed() {
    CharmInfo->show();
    const core::GameState& s = root_;
    // Each mega gold charm counts twice: 3 of them read as 30% and +300.
    GoldInfo->setText(infoText(kInfo[Gold], s.GoldCharms,
                               QString::number(s.MGoldCharms * 10) + QStringLiteral("% and +") +
                                   QString::number(s.MGoldCharms * 100)));
    WoodInfo->setText(infoText(kInfo[Wood], s.WoodCharms, QString::number(s.MWoodCharms) + u'%'));
    HerbInfo->setText(infoText(kInfo[Herb], s.HerbCharms, QString::number(s.MHerbCharms) + u'%'));
    OreInfo->setText(infoText(kInfo[Ore], s.OreCharms, QString::number(s.MOreCharms) + u'%'));
    // Five mega mana charms make one percent. The cast keeps the fraction: 4 of them come to 0.8,
    // where whole-number division would give 0.
    ManaInfo->setText(
        infoText(kInfo[Mana], s.ManaCharms, engine::realText(double(s.MManaCharms) / 5) + u'%'));
}

void Charms::_on_charminfogoaway_pressed() {
    CharmInfo->hide();
}

} // namespace challenges
