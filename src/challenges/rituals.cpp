/*
 * Runs the rituals panel. A ritual button goes through choose(), which sets the look of the button
 * group and then names the ritual to the sigil; the disable button stops the ritual in a like way.
 * Soul preview is a two-step choice: a soul button stores SoulType and opens TierChooser, then a
 * tier button stores SoulTier, and CalibrateDetails turns the pair into text through the two
 * tables below. Apart from that, a timer keeps copying the soul counts from the root's Souls into
 * the counter labels.
 */
#include "challenges/rituals.h"

#include "challenges/ritual_indicator.h"
#include "challenges/ritual_sigil.h"
#include "core/game_manager.h"
#include "engine/timer.h"

namespace challenges {

namespace {
// One kind of soul. The type is what the soul buttons pass to chooseSoul and what the cost is
// counted in; the name is a different word for the same row, so "Ore" finds the row but "Terra"
// finds the count.
struct Soul {
    const char* type; // SoulType
    const char* name; // shown name and Souls key
    const char* image;
    const char* colour;
};
// Row order matters: _on_refresh_rituals_timeout pairs row i with entry i of its own label array,
// so a row moved here must be moved there too.
const Soul kSouls[] = {
    {"Ore", "Terra", "assets/souls/t2Osoul.png", "lightgray"},
    {"Wood", "Oaken", "assets/souls/t2Wsoul.png", "peru"},
    {"Herbs", "Botanical", "assets/souls/t2Hsoul.png", "lawngreen"},
};

// The figures of one tier as CalibrateDetails prints them. The effect is text because its plus
// sign is shown as written.
struct Tier {
    qint64 cost;
    qint64 minutes;
    qint64 amount;
    const char* effect;
};
// Tier n sits at index n - 1. The third cost is beyond the 32-bit range, so the cost must stay
// 64-bit.
const Tier kTiers[] = {
    {100000, 2, 10, "+10"},
    {100000000, 10, 100, "+20"},
    {100000000000, 30, 1000, "+30"},
};

// Finds the table row by exact, case-sensitive type. The pointer refers to the static table and
// stays valid; nullptr means no such type, which callers must test for.
const Soul* soulOf(const QString& type) {
    for (const Soul& s : kSouls)
        if (type == QLatin1String(s.type)) return &s;
    return nullptr;
}
} // namespace

// Members are built in the order the header declares them, so TierChooser must stay declared
// before the tier buttons it parents, and sigil_ before indicator_, which takes a reference to it.
// The timer takes its loop from the parameter because root_ is set later. The sigil and indicator
// are given the canvas as parent, not this panel.
Rituals::Rituals(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Rituals"), canvas),
      GoldRitualButton(new engine::Button(QStringLiteral("GoldRitualButton"), this)),
      WoodRitualButton(new engine::Button(QStringLiteral("WoodRitualButton"), this)),
      HerbRitualButton(new engine::Button(QStringLiteral("HerbRitualButton"), this)),
      OreRitualButton(new engine::Button(QStringLiteral("OreRitualButton"), this)),
      DisableRitualButton(new engine::Button(QStringLiteral("DisableRitualButton"), this)),
      NoMana(new engine::Control(QStringLiteral("NoMana"), this)),
      RefreshRituals(new engine::Timer(root.loop(), QStringLiteral("RefreshRituals"), this,
                                       kRefreshPeriod, false, true)),
      EmptySouls(new engine::RichLabel(QStringLiteral("EmptySouls"), this)),
      TerraSouls(new engine::RichLabel(QStringLiteral("TerraSouls"), this)),
      OakenSouls(new engine::RichLabel(QStringLiteral("OakenSouls"), this)),
      BotanicalSouls(new engine::RichLabel(QStringLiteral("BotanicalSouls"), this)),
      TerraButton(new engine::Button(QStringLiteral("TerraButton"), this)),
      OakenButton(new engine::Button(QStringLiteral("OakenButton"), this)),
      BotanicalButton(new engine::Button(QStringLiteral("BotanicalButton"), this)),
      TierChooser(new engine::Control(QStringLiteral("TierChooser"), this)),
      TierButton1(new engine::Button(QStringLiteral("TierButton1"), TierChooser)),
      TierButton2(new engine::Button(QStringLiteral("TierButton2"), TierChooser)),
      TierButton3(new engine::Button(QStringLiteral("TierButton3"), TierChooser)),
      Details(new engine::RichLabel(QStringLiteral("Details"), this)), root_(root),
      sigil_(new RitualSigil(root, canvas)),
      indicator_(new RitualIndicator(root, *sigil_, canvas)) {
    const QList<QPair<engine::Button*, const char*>> rituals{{GoldRitualButton, "Gold"},
                                                             {WoodRitualButton, "Wood"},
                                                             {HerbRitualButton, "Herbs"},
                                                             {OreRitualButton, "Ore"},
                                                             {DisableRitualButton, "None"}};
    for (const auto& [b, text] : rituals) {
        b->setToggleMode(true);
        b->setText(QLatin1String(text));
    }
    // Matches the starting state, in which this panel has asked the sigil for no ritual.
    DisableRitualButton->setChecked(true);
    NoMana->hide();
    TierChooser->hide();
    Details->hide();
    TerraButton->setText(QStringLiteral("Terra"));
    OakenButton->setText(QStringLiteral("Oaken"));
    BotanicalButton->setText(QStringLiteral("Botanical"));
    TierButton1->setText(QStringLiteral("Tier 1"));
    TierButton2->setText(QStringLiteral("Tier 2"));
    TierButton3->setText(QStringLiteral("Tier 3"));

    connect(GoldRitualButton, &engine::Button::pressed, this,
            &Rituals::_on_gold_ritual_button_pressed);
    connect(WoodRitualButton, &engine::Button::pressed, this,
            &Rituals::_on_wood_ritual_button_pressed);
    connect(HerbRitualButton, &engine::Button::pressed, this,
            &Rituals::_on_herb_ritual_button_pressed);
    connect(OreRitualButton, &engine::Button::pressed, this,
            &Rituals::_on_ore_ritual_button_pressed);
    connect(DisableRitualButton, &engine::Button::pressed, this,
            &Rituals::_on_disable_ritual_button_pressed);
    connect(RefreshRituals, &engine::Timer::timeout, this, &Rituals::_on_refresh_rituals_timeout);
    connect(TerraButton, &engine::Button::pressed, this, &Rituals::_on_terra_button_pressed);
    connect(OakenButton, &engine::Button::pressed, this, &Rituals::_on_oaken_button_pressed);
    connect(BotanicalButton, &engine::Button::pressed, this,
            &Rituals::_on_botanical_button_pressed);
    connect(TierButton1, &engine::Button::pressed, this, &Rituals::_on_tier_button_1_pressed);
    connect(TierButton2, &engine::Button::pressed, this, &Rituals::_on_tier_button_2_pressed);
    connect(TierButton3, &engine::Button::pressed, this, &Rituals::_on_tier_button_3_pressed);
    // Fills the counters now; otherwise they would stay blank until the first timeout.
    _on_refresh_rituals_timeout();
}

// Writes the state of all five buttons, not just the old and new one. A second press on the button
// already down therefore leaves it down, although the buttons are toggles.
void Rituals::holdDown(engine::Button* down) {
    for (engine::Button* b : {GoldRitualButton, WoodRitualButton, HerbRitualButton, OreRitualButton,
                              DisableRitualButton})
        b->setChecked(b == down);
}

// The type string goes to the sigil unchanged and is separate from SoulType, which belongs to the
// soul preview.
void Rituals::choose(engine::Button* chosen, const QString& type) {
    holdDown(chosen);
    sigil_->chooseRitual(type);
}

void Rituals::_on_disable_ritual_button_pressed() {
    holdDown(DisableRitualButton);
    sigil_->stopRitual();
}

// Reads the counts afresh on each timeout, so code that changes Souls need not tell this panel; a
// change shows at the next refresh.
void Rituals::_on_refresh_rituals_timeout() {
    const auto& souls = root_.Souls;
    EmptySouls->setText(QStringLiteral("[center][img=50x50]assets/souls/t0soul.png[/img]") +
                        QString::number(souls.value(QStringLiteral("Empty"))));
    // Must have the same order and length as kSouls, since one index serves both.
    engine::RichLabel* const counters[] = {TerraSouls, OakenSouls, BotanicalSouls};
    for (int i = 0; i < 3; ++i) {
        const Soul& s = kSouls[i];
        counters[i]->setText(QStringLiteral("[center][img=50x50]") + QLatin1String(s.image) +
                             QStringLiteral("[/img][color=") + QLatin1String(s.colour) + u']' +
                             QString::number(souls.value(QLatin1String(s.name))));
    }
}

// Stores the type without redrawing the details; the text is built when a tier is pressed.
void Rituals::chooseSoul(const QString& type) {
    SoulType = type;
    TierChooser->show();
}

void Rituals::chooseTier(qint64 tier) {
    SoulTier = tier;
    CalibrateDetails();
}

// Builds the preview from SoulType and SoulTier. For "Ore" and tier 2 it reads row 1 of kTiers and
// gives "Tier 2 Terra Soul", an amount of 100, a cost of 100000000 Ore and a release time of 10m.
void Rituals::CalibrateDetails() {
    const Soul* soul = soulOf(SoulType);
    // Both fields are public and start without a choice, so they are checked before the tier is
    // used as an index. On a bad pair the old text and visibility stay as they were.
    if (!soul || SoulTier < 1 || SoulTier > 3) return;
    const Tier& t = kTiers[SoulTier - 1];
    Details->setText(QStringLiteral("[center]Tier ") + QString::number(SoulTier) + u' ' +
                     QLatin1String(soul->name) + QStringLiteral(" Soul\n\n[img=100x100]") +
                     QLatin1String(soul->image) + QStringLiteral("[/img]") +
                     QString::number(t.amount) + QStringLiteral("[font_size=25]\n\nCost: ") +
                     QString::number(t.cost) + u' ' + SoulType +
                     QStringLiteral(" & Blank Runes\nRelease Time: ") + QString::number(t.minutes) +
                     QStringLiteral("m\nPassive Effect: ") + QLatin1String(t.effect) +
                     QStringLiteral("% Wood gain"));
    Details->show();
    TierChooser->show();
}

} // namespace challenges
