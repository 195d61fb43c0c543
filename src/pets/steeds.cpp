/*
 * Trains the four steeds, sells their feed and shows both on a panel, with an icon for the steed
 * being ridden. The tables steeds() and feedPacks() hold member pointers, so one piece of code
 * serves every steed or pack. TrainMount only adds experience to the active steed; frameUpdate
 * then refreshes the texts and bars, grants titles and turns full bars into levels. Which steed is
 * ridden is kept solely as a name in root_.ActiveMount: the ride buttons write it, and
 * activeSteed() and SteedIcon look it up again each frame.
 */
#include "pets/steeds.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/holds.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "shell/navigation.h"

namespace pets {

// One steed: its names, colour, texts and its four fields on the panel.
struct Steeds::Steed {
    QString name;        // as ActiveMount holds it
    QString colour;      // markup colour of its texts
    QString captionHead; // its caption up to the level
    QString titleKey;
    QString titleText;
    // The fields are reached through member pointers, as in this->*(s.level), so the shared table
    // holds no state of a particular panel.
    qint64 Steeds::*level;
    qint64 Steeds::*currentXP;
    qint64 Steeds::*targetXP;
    double Steeds::*multiplier;
    double multiplierStep; // per level
    double shownDivisor;   // the Beastial multiplier is shown as a tenth
    // This flag lives in the game state rather than on the panel, so it is applied to root_; only
    // the value 1 counts as owned.
    qint64 core::GameState::*mount;
    engine::Button* Steeds::*button;
    engine::ProgressBar* Steeds::*bar;
    engine::RichLabel* Steeds::*callout;
    void (Steeds::*select)();
};

// One feed offer. The handlers pick their pack by its position in feedPacks(), so moving a row
// there changes what another button sells.
struct Steeds::FeedPack {
    engine::Button* Steeds::*button;
    QString caption;
    qint64 manaCost;
    qint64 feed;
    void (Steeds::*handler)();
};

namespace {
// These values index steeds(), so they must keep the order of its rows; the ride handlers and both
// order lists below depend on it.
enum { Omen, Radiant, Celestial, Beastial };
// Titles are checked in one order, level-ups in another; both orders show in which line
// and which pop-up comes last.
constexpr int kTitleOrder[] = {Omen, Celestial, Radiant, Beastial};
constexpr int kLevelOrder[] = {Omen, Radiant, Beastial, Celestial};
} // namespace

const QList<Steeds::Steed>& Steeds::steeds() {
    using S = Steeds;
    using G = core::GameState;
    // Built on the first call and constant from then on, so the pointers activeSteed() returns
    // into it stay valid. For the Beastial steed the title's key and its shown text differ: the
    // key is what Titles stores, the text is what the player reads.
    static const QList<Steed> all{
        {"Omen", "red", "Omen Steed\n(Grinding Power)\nLv.", "The Prophecised", "The Prophecised",
         &S::OmenLevel, &S::OmenCurrentXP, &S::OmenTargetXP, &S::OmenMultiplier, 0.1, 1,
         &G::OmenMount, &S::OmenSteedButton, &S::OmenProgressBar, &S::OmenCallout,
         &S::_on_omen_steed_button_pressed},
        {"Radiant", "yellow", "Radiant Steed\n(Gather Amount)\nLv.", "The Judged", "The Judged",
         &S::RadiantLevel, &S::RadiantCurrentXP, &S::RadiantTargetXP, &S::RadiantMultiplier, 0.1, 1,
         &G::RadiantMount, &S::RadiantSteedButton, &S::RadiantProgressBar, &S::RadiantCallout,
         &S::_on_radiant_steed_button_pressed},
        {"Celestial", "cyan", "Celestial Steed\n(Offline Multiplier)\nLv.", "The Celestial",
         "The Celestial", &S::CelestialLevel, &S::CelestialCurrentXP, &S::CelestialTargetXP,
         &S::CelestialMultiplier, 0.1, 1, &G::CelestialMount, &S::CelestialSteedButton,
         &S::CelestialProgressBar, &S::CelestialCallout, &S::_on_celestial_steed_button_pressed},
        // The Beastial multiplier is ten times the one shown.
        {"Beastial", "green", "Beastial Steed\n(Pet Activation)\nLv.", "Friend Of Beasts",
         "The Druidic", &S::BeastialLevel, &S::BeastialCurrentXP, &S::BeastialTargetXP,
         &S::BeastialMultiplier, 1, 10, &G::BeastialMount, &S::BeastialSteedButton,
         &S::BeastialProgressBar, &S::BeastCallout, &S::_on_beastial_steed_button_pressed},
    };
    return all;
}

// Every pack costs a million mana per unit of feed.
const QList<Steeds::FeedPack>& Steeds::feedPacks() {
    using S = Steeds;
    // The caption is plain text and does not follow the numbers, so price, feed and caption have
    // to be changed together. The button names do not give the amount: Buy1Button sells 10 feed
    // and Buy1MButton 100,000.
    static const QList<FeedPack> all{
        {&S::Buy1Button, "+10 Feed\n10m Mana", 10000000LL, 10, &S::_on_buy_1_button_pressed},
        {&S::Buy100Button, "+100 Feed\n100m Mana", 100000000LL, 100,
         &S::_on_buy_100_button_pressed},
        {&S::Buy1000Button, "+1k Feed\n1b Mana", 1000000000LL, 1000,
         &S::_on_buy_1000_button_pressed},
        {&S::Buy100KButton, "+10k Feed\n10b Mana", 10000000000LL, 10000,
         &S::_on_buy_100_kbutton_pressed},
        {&S::Buy1MButton, "+100k Feed\n100b Mana", 100000000000LL, 100000,
         &S::_on_buy_1m_button_pressed},
        {&S::Buy10MButton, "+1m Feed\n1t Mana", 1000000000000LL, 1000000,
         &S::_on_buy_10m_button_pressed},
    };
    return all;
}

namespace {
template <class T> T* element(const char* name, QObject* parent) {
    return new T(QString::fromLatin1(name), parent);
}
} // namespace

// GridContainer and SteedFrameUpper are parents of other members, and members are initialised in
// declaration order, so the header has to declare these two first.
Steeds::Steeds(core::GameManager& root, engine::Node* parent)
    : engine::Panel(QStringLiteral("Steeds"), parent),
      GridContainer(element<engine::Control>("GridContainer", this)),
      OmenSteedButton(element<engine::Button>("OmenSteedButton", GridContainer)),
      RadiantSteedButton(element<engine::Button>("RadiantSteedButton", GridContainer)),
      CelestialSteedButton(element<engine::Button>("CelestialSteedButton", GridContainer)),
      BeastialSteedButton(element<engine::Button>("BeastialSteedButton", GridContainer)),
      SteedFrameUpper(element<engine::Control>("SteedFrameUpper", this)),
      OmenProgressBar(element<engine::ProgressBar>("OmenProgressBar", SteedFrameUpper)),
      RadiantProgressBar(element<engine::ProgressBar>("RadiantProgressBar", SteedFrameUpper)),
      CelestialProgressBar(element<engine::ProgressBar>("CelestialProgressBar", SteedFrameUpper)),
      BeastialProgressBar(element<engine::ProgressBar>("BeastialProgressBar", SteedFrameUpper)),
      OmenCallout(element<engine::RichLabel>("OmenCallout", this)),
      RadiantCallout(element<engine::RichLabel>("RadiantCallout", this)),
      CelestialCallout(element<engine::RichLabel>("CelestialCallout", this)),
      BeastCallout(element<engine::RichLabel>("BeastCallout", this)),
      ManaCallout(element<engine::RichLabel>("ManaCallout", this)),
      ActiveSteed(element<engine::RichLabel>("ActiveSteed", this)),
      FeedCallout(element<engine::RichLabel>("FeedCallout", this)),
      XPCallout(element<engine::RichLabel>("XPCallout", this)),
      XPCalloutButton(element<engine::Button>("XPCalloutButton", this)),
      UnequipButton(element<engine::Button>("UnequipButton", this)),
      Buy1Button(element<engine::Button>("Buy1Button", this)),
      Buy100Button(element<engine::Button>("Buy100Button", this)),
      Buy1000Button(element<engine::Button>("Buy1000Button", this)),
      Buy100KButton(element<engine::Button>("Buy100KButton", this)),
      Buy1MButton(element<engine::Button>("Buy1MButton", this)),
      Buy10MButton(element<engine::Button>("Buy10MButton", this)), root_(root) {
    for (const Steed& s : steeds()) {
        engine::Button* button = this->*(s.button);
        button->setText(QStringLiteral("Ride"));
        connect(button, &engine::Button::pressed, this, s.select);
        // Only owned steeds are offered; the menu's opener shows them.
        button->hide();
        (this->*(s.bar))->hide();
        (this->*(s.callout))->hide();
    }
    XPCallout->hide();
    XPCalloutButton->setText(QStringLiteral("XP"));
    connect(XPCalloutButton, &engine::Button::pressed, this, &Steeds::_on_x_pcalloutbutton_pressed);
    UnequipButton->setText(QStringLiteral("Dismount"));
    connect(UnequipButton, &engine::Button::pressed, this, &Steeds::_on_unequip_button_pressed);
    for (const FeedPack& pack : feedPacks()) {
        engine::Button* button = this->*(pack.button);
        button->setText(pack.caption);
        connect(button, &engine::Button::pressed, this, pack.handler);
    }

    root_.loop().onFrame(this, [this](double) { frameUpdate(); });
    // The icon gets the panel's parent, not the panel, so it is the panel's neighbour and does not
    // depend on the panel being shown.
    new SteedIcon(root_, parent);
}

// Adds experience to the active steed, in full when there is feed for it and a quarter otherwise.
// At level 4, 1000 experience with at least 4 feed adds 750 and 250 and uses 4 feed; with less
// feed it adds 250 and uses none. The level itself rises later, in frameUpdate.
void Steeds::TrainMount(qint64 Experience) {
    // The chance is rolled only while the Dragon is active. Doubling comes before the split, so
    // both shares grow; the roll and its log line also happen when no steed is ridden.
    if (root_.ActivePet == QLatin1String("Dragon") && root_.petChance(3.5)) {
        Experience *= 2;
        logIf(&core::LootLogFiltering::PetActivation,
              QStringLiteral("\n[color=white]Dragon boosted Steed XP!"));
    }
    const Steed* s = activeSteed();
    if (!s) return;
    const qint64 level = this->*(s->level);
    // A reference, so the additions below land in the steed's own field.
    qint64& xp = this->*(s->currentXP);
    // Feed buys the larger share; each share is cut to a whole number by itself.
    if (root_.SteedFeed >= level) {
        // Because the shares are cut separately, small amounts can lose a point: 7 gives 5 and 1,
        // not 7. A steed at level 0 passes the check even with no feed and uses none, so it gets
        // both shares.
        xp += qint64(Experience * 0.75);
        root_.SteedFeed -= level;
    }
    xp += qint64(Experience * 0.25);
}

// Sets these values outright from the levels, so a repeated call changes nothing, unlike levelUp,
// which adds a step. Level 5 gives 1.5 for Radiant and Celestial and 15 for Beastial, which is
// shown as 1.5.
void Steeds::applyLevelMultipliers() {
    RadiantMultiplier = 1 + RadiantLevel / 10.0;
    CelestialMultiplier = 1 + CelestialLevel / 10.0;
    BeastialMultiplier = 10 + BeastialLevel;
}

void Steeds::showOwnedSteeds() {
    for (const Steed& s : steeds()) {
        // Elements are only ever shown here; a steed that is not owned is skipped, not hidden.
        if (!ownsSteed(s)) continue;
        (this->*(s.button))->show();
        (this->*(s.bar))->show();
        (this->*(s.callout))->show();
    }
}

void Steeds::frameUpdate() {
    ManaCallout->setText(QStringLiteral("[center][font_size=25]") +
                         root_.characterStats().Mana->text());
    // A hidden label is not kept up to date; it gets fresh text in the first frame that finds it
    // visible.
    if (XPCallout->visible()) XPCallout->setText(experienceText());
    const Steed* active = activeSteed();
    ActiveSteed->setText(QStringLiteral("Active Steed: ") +
                         (active ? active->name : QStringLiteral("None")));
    // The signal goes out only when the steed changes, though this runs every frame. No steed and
    // an unknown name both give an empty text.
    if (engine::assignIfChanged(activeMount_, active ? active->name : QString()))
        emit activeMountChanged();
    for (const Steed& s : steeds())
        (this->*(s.callout))->setText(steedCaption(s));
    for (const FeedPack& pack : feedPacks())
        (this->*(pack.button))->setDisabled(root_.Mana < pack.manaCost);
    FeedCallout->setText(QStringLiteral("Steed Feed: ") + QString::number(root_.SteedFeed));
    for (const Steed& s : steeds()) {
        engine::ProgressBar* bar = this->*(s.bar);
        bar->setMaxValue(double(this->*(s.targetXP)));
        bar->setValue(double(this->*(s.currentXP)));
    }
    // Titles come before level-ups, and both after the texts and bars. A steed that reaches the
    // top level in one frame gets its title in the next, and its bar is drawn full in the one
    // after that.
    for (int i : kTitleOrder)
        grantTitleAtMaxLevel(steeds()[i]);
    for (int i : kLevelOrder)
        levelUp(steeds()[i]);
}

void Steeds::grantTitleAtMaxLevel(const Steed& s) {
    if (this->*(s.level) != kMaxLevel) return;
    // A full bar: nothing further to earn.
    this->*(s.currentXP) = 1;
    // Rewritten every frame at the top level, so experience that TrainMount still adds is dropped
    // and the bar stays at 1 of 1.
    this->*(s.targetXP) = 1;
    qint64& owned = root_.Titles[s.titleKey];
    // The steed stays at the top level, so without this check the pop-up and the log line would
    // come every frame.
    if (owned != 0) return;
    owned = 1;
    root_.Notify(
        QStringLiteral("Title"),
        QStringLiteral("[center][color=%1]\n%2[/color]\nTitle Earned!").arg(s.colour, s.titleText));
    logIf(&core::LootLogFiltering::GainTitle,
          QStringLiteral("\nGained [color=%1]%2[/color] Title").arg(s.colour, s.titleText));
}

// With 1,300,000 of 1,000,000 at level 0, experience returns to 0, the target becomes 2,000,000
// and the level 1. An Omen multiplier of 1 becomes 1.1; a Beastial one of 10 becomes 11.
void Steeds::levelUp(const Steed& s) {
    qint64& level = this->*(s.level);
    qint64& xp = this->*(s.currentXP);
    qint64& target = this->*(s.targetXP);
    // The level check is needed as well: at the top level grantTitleAtMaxLevel leaves 1 of 1,
    // which would otherwise count as a full bar every frame.
    if (xp < target || level == kMaxLevel) return;
    // One level per frame; the excess is lost.
    xp = 0;
    // Counted from the 1,000,000 of resetForAscension, a qint64 holds 43 doublings and overflows
    // at the 44th, which bounds how far kMaxLevel could be raised.
    target *= 2;
    level += 1;
    this->*(s.multiplier) += s.multiplierStep;
    // Level-ups are written whatever the filters.
    root_.lootLog().appendText(QStringLiteral("\n[color=%1]%2 Steed levels up to Lv. %3[/color]")
                                   .arg(s.colour, s.name)
                                   .arg(level));
}

// A Beastial steed at level 3 with multiplier 13 ends in "Lv.3 (1.3x)"; the others have a divisor
// of 1 and show their multiplier as it is.
QString Steeds::steedCaption(const Steed& s) const {
    return s.captionHead + QString::number(this->*(s.level)) + QStringLiteral(" (") +
           QString::number(this->*(s.multiplier) / s.shownDivisor, 'f', 1) + QStringLiteral("x)");
}

QString Steeds::experienceText() const {
    const Steed* s = activeSteed();
    if (!s) return QStringLiteral("[center][color=white]No Active Steed");
    // Each arg call fills the lowest numbers still open: the first takes %1 and %2 together, the
    // next two %3 and %4, so the calls must stay in this order.
    return QStringLiteral("[center][color=%1]%2 Steed Experience:\n%3 / %4")
        .arg(s->colour, s->name)
        .arg(this->*(s->currentXP))
        .arg(this->*(s->targetXP));
}

// Gives nullptr both for an empty name and for one that is not in the table, so callers have to
// check the result.
const Steeds::Steed* Steeds::activeSteed() const {
    if (root_.ActiveMount.isEmpty()) return nullptr;
    for (const Steed& s : steeds())
        if (s.name == root_.ActiveMount) return &s;
    return nullptr;
}

// The filter is passed as a member pointer and read at the moment of the call, so a changed
// setting applies from the next line on.
void Steeds::logIf(qint64 core::LootLogFiltering::*filter, const QString& line) {
    root_.lootLog().appendIf(root_.lootLogFiltering().*filter, line);
}

bool Steeds::ownsSteed(const Steed& s) const {
    return root_.*(s.mount) == 1;
}

void Steeds::buyFeed(const FeedPack& pack) {
    // The button is disabled below the price only from the next frame on; two presses in
    // one frame must not buy with mana that is already spent.
    if (root_.Mana < pack.manaCost) return;
    // With 25m mana, two presses on the 10m pack leave 5m and add 20 feed; a third press in the
    // same frame returns above.
    root_.Mana -= pack.manaCost;
    root_.SteedFeed += pack.feed;
}

// The ride handlers only store the name; texts and icon pick it up at their next frame. They do
// not ask for ownership, since the button of a steed not owned stays hidden until showOwnedSteeds
// finds it owned.
void Steeds::_on_omen_steed_button_pressed() {
    root_.ActiveMount = steeds()[Omen].name;
}
void Steeds::_on_radiant_steed_button_pressed() {
    root_.ActiveMount = steeds()[Radiant].name;
}
void Steeds::_on_celestial_steed_button_pressed() {
    root_.ActiveMount = steeds()[Celestial].name;
}
void Steeds::_on_beastial_steed_button_pressed() {
    root_.ActiveMount = steeds()[Beastial].name;
}
void Steeds::_on_unequip_button_pressed() {
    // Dismounting touches only the name; level and experience stay with the steed for the next
    // ride.
    root_.ActiveMount.clear();
}
void Steeds::_on_x_pcalloutbutton_pressed() {
    XPCallout->setVisible(!XPCallout->visible());
}
// The numbers in these handlers are rows of feedPacks(), smallest pack first.
void Steeds::_on_buy_1_button_pressed() {
    buyFeed(feedPacks()[0]);
}
void Steeds::_on_buy_100_button_pressed() {
    buyFeed(feedPacks()[1]);
}
void Steeds::_on_buy_1000_button_pressed() {
    buyFeed(feedPacks()[2]);
}
void Steeds::_on_buy_100_kbutton_pressed() {
    buyFeed(feedPacks()[3]);
}
void Steeds::_on_buy_1m_button_pressed() {
    buyFeed(feedPacks()[4]);
}
void Steeds::_on_buy_10m_button_pressed() {
    buyFeed(feedPacks()[5]);
}

SteedIcon::SteedIcon(core::GameManager& root, engine::Node* parent)
    : engine::Control(QStringLiteral("SteedIcon"), parent),
      Button(new engine::Button(QStringLiteral("Button"), this)), root_(root) {
    hide();
    connect(Button, &engine::Button::pressed, this, &SteedIcon::_on_button_pressed);
    // It leads to its panel like the shortcut buttons, and stops with them.
    root_.holds().attach(core::Held::Shortcuts, Button);
    // Has to run while the icon is hidden too, since frameUpdate is what shows it again.
    root_.loop().onFrame(this, [this](double) { frameUpdate(); });
}

void SteedIcon::frameUpdate() {
    // The names must match those in steeds(); a steed missing here could be ridden but would have
    // no icon.
    static const QList<QPair<QString, QColor>> tints{
        {QStringLiteral("Omen"), QColor::fromRgbF(1, 0, 0, 1)},
        {QStringLiteral("Celestial"), QColor::fromRgbF(0, 1, 1, 1)},
        {QStringLiteral("Radiant"), QColor::fromRgbF(1, 1, 0, 1)},
        {QStringLiteral("Beastial"), QColor::fromRgbF(0, 1, 0, 1)},
    };
    for (const auto& [mount, tint] : tints) {
        if (root_.ActiveMount != mount) continue;
        setModulate(tint);
        show();
        return;
    }
    hide();
}

void SteedIcon::_on_button_pressed() {
    auto* navigation = root_.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"));
    // Without the navigation a press does nothing.
    if (!navigation) return;
    // The entry opens the panel even while it is locked; its own menu toggle is undone so
    // the side menu stays as it was.
    navigation->SteedsButton->press();
    navigation->toggle_menu();
}

// Puts levels, multipliers, targets and experience back to their starting values. Ownership, the
// ridden steed, the feed and the titles are not touched here.
void Steeds::resetForAscension() {
    RadiantLevel = BeastialLevel = OmenLevel = CelestialLevel = 0;
    // The Celestial multiplier starts a new run at 1, below its first run's 1.6.
    RadiantMultiplier = OmenMultiplier = CelestialMultiplier = 1;
    BeastialMultiplier = 10;
    // The targets have to go back together with the levels: levelUp has doubled them, and a steed
    // at the top level was left with a target of 1, which a single point would fill.
    CelestialTargetXP = RadiantTargetXP = OmenTargetXP = BeastialTargetXP = 1000000;
    CelestialCurrentXP = RadiantCurrentXP = OmenCurrentXP = BeastialCurrentXP = 0;
}

} // namespace pets
