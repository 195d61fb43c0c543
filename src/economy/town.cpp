/*
 * Sells the three kinds of building and keeps the town's titles, naming call-out and timer hold up
 * to date. A buy button's handler passes the matching fields of the game manager to buy, which
 * changes them in place and has TownSim redraw the panel. The frame update covers what must follow
 * the state at once: the hold on the town timer, the caps, the titles and the currency line.
 * Prices on the buttons are written by TownSim's Calibrate, which the refresh timer also calls
 * while the panel is open.
 */
#include "economy/town.h"

#include "core/character_stats.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "core/loot_log_filtering.h"
#include "economy/town_name.h"
#include "economy/town_prices.h"
#include "economy/town_view.h"
#include "shell/navigation.h"

#include <cmath>

namespace economy {

namespace {
// How often the open panel catches up with resources gathered meanwhile.
constexpr double kRefreshPeriod = 1.0;
// The panel's place when fully open. The refresh compares against it exactly, so a panel on its
// way in or out is skipped. town_view.cpp keeps an equal constant, and the two have to change
// together.
const QPointF kPanelOpen{0, 180};
} // namespace

// The order of the members matters: TownSim calibrates during its own construction and looks up
// the three buy buttons under this panel, so they have to be made before it. NameTown takes a
// reference to TownSim and so comes after it.
Town::Town(core::GameManager& root, engine::Node* canvas)
    : engine::Panel(QStringLiteral("Town"), canvas),
      Button(new engine::Button(QStringLiteral("Button"), this)),
      Button2(new engine::Button(QStringLiteral("Button2"), this)),
      Button3(new engine::Button(QStringLiteral("Button3"), this)),
      ArmoriesCallout(new engine::Label(QStringLiteral("ArmoriesCallout"), this)),
      MillCallout(new engine::Label(QStringLiteral("MillCallout"), this)),
      CurrencyCallout(new engine::RichLabel(QStringLiteral("CurrencyCallout"), this)),
      OpenDefence(new engine::Button(QStringLiteral("OpenDefence"), this)),
      SiegeBanner(new engine::Button(QStringLiteral("SiegeBanner"), this)),
      TownRefreshTimer(new engine::Timer(root.loop(), QStringLiteral("TownRefreshTimer"), this,
                                         kRefreshPeriod, false, true)),
      TownSim(new TownView(root, this)), nameTown(new NameTown(root, *TownSim, this)),
      NameTownCallout(new engine::Button(QStringLiteral("NameTownCallout"), canvas)), root_(root) {
    // These plain captions replace the priced ones that TownSim's construction wrote; the next
    // Calibrate puts the prices back.
    Button->setText(QStringLiteral("Buy Armory"));
    Button2->setText(QStringLiteral("Buy Mill"));
    Button3->setText(QStringLiteral("Buy Stockpile"));
    OpenDefence->setText(QStringLiteral("Defence"));
    SiegeBanner->setText(QStringLiteral("No siege: the walls stand quiet"));
    NameTownCallout->setText(QStringLiteral("Name your town!"));
    connect(Button, &engine::Button::pressed, this, &Town::_on_button_pressed);
    connect(Button2, &engine::Button::pressed, this, &Town::_on_button_2_pressed);
    connect(Button3, &engine::Button::pressed, this, &Town::_on_button_3_pressed);
    connect(TownRefreshTimer, &engine::Timer::timeout, this, &Town::_on_town_refresh_timer_timeout);
    connect(NameTownCallout, &engine::Button::pressed, this, &Town::_on_name_town_callout_pressed);
    // An opener on the main screen like the shortcut buttons: it stops with them.
    root.holds().attach(core::Held::Shortcuts, NameTownCallout);
    root.loop().onFrame(this, [this](double) { frameUpdate(); });
}

// Each kind of building is paid in a different pair of resources. The pairs are repeated in
// TownView::Calibrate, which decides whether a button is enabled, so a change here needs the same
// change there.
void Town::_on_button_pressed() {
    buy(root_.Armories, root_.ArmoryCost, root_.Wood, root_.Ore);
}

void Town::_on_button_2_pressed() {
    buy(root_.Mills, root_.MillCost, root_.Wood, root_.Herbs);
}

void Town::_on_button_3_pressed() {
    buy(root_.Stockpiles, root_.StockpileCost, root_.Ore, root_.Herbs);
}

// The cap is not tested here: the frame update disables the button at 160.
void Town::buy(qint64& count, double& cost, qint64& paidA, qint64& paidB) {
    // Only the whole part is paid: at a cost of 104.6 the purchase takes 104 of each resource.
    const qint64 price = townPriceTaken(cost);
    // Both resources are tested before either is reduced, so a refused purchase changes nothing.
    // Having exactly the price is enough.
    if (paidA < price || paidB < price) return;
    paidA -= price;
    paidB -= price;
    ++count;
    // Raised from the cost with its fraction, not from the amount paid: 104.6 becomes 125.52 and
    // rounds to 126, where 104 would have given 125.
    cost = townPriceRaised(cost);
    TownSim->Calibrate();
}

void Town::_on_town_refresh_timer_timeout() {
    // Each refresh draws a new population; a closed panel shows nothing to refresh, and the
    // menu's town entry refreshes it before it slides in.
    if (position() == kPanelOpen) TownSim->Calibrate();
}

void Town::_on_name_town_callout_pressed() {
    auto* nav = root_.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"));
    if (!nav) return;
    // The log is toggled only when its button stands at the expanded place; without the test a
    // collapsed log would be opened instead.
    if (root_.logButton().position() == shell::Navigation::kLogExpanded) nav->toggle_log();
    nav->SwitchMenus(this);
}

// The hold is taken or released again on each frame, so a town name set anywhere takes effect
// without a call to this class.
void Town::frameUpdate() {
    // A town without a name does not tick.
    if (root_.TownName.isEmpty())
        root_.holds().take(core::HoldOwner::NamelessTown, {core::Held::TownTimer});
    else
        root_.holds().release(core::HoldOwner::NamelessTown, {core::Held::TownTimer});
    NameTownCallout->setVisible(root_.TownName.isEmpty());
    nameTown->frameUpdate();
    grantTitles();

    const struct {
        qint64 count;
        engine::Button* button;
        const char* text;
    } caps[] = {{root_.Armories, Button, "MAX\nARMORIES"},
                {root_.Mills, Button2, "MAX\nMILLS"},
                {root_.Stockpiles, Button3, "MAX\nSTOCKPILES"}};
    // This only switches buttons off. Enabling them and writing prices is left to Calibrate, which
    // does not touch the text of a kind that has reached 160.
    for (const auto& cap : caps) {
        if (cap.count < kMaxOfKind) continue;
        cap.button->setDisabled(true);
        cap.button->setText(QLatin1String(cap.text));
    }

    const core::CharacterStats& stats = root_.characterStats();
    CurrencyCallout->setText(QStringLiteral("[center][font_size=25]") + stats.Wood->text() +
                             QStringLiteral(" [color=white]/ ") + stats.Herbs->text() +
                             QStringLiteral("[color=white] / ") + stats.Ore->text());
}

void Town::grantTitles() {
    struct TownTitle {
        qint64 atLeast;
        const char* name;
    };
    // Kept in ascending order, because the loop stops at the first threshold not reached. A total
    // of 460 earns the first two titles; 480 needs all three kinds at their cap of 160.
    static const TownTitle titles[] = {
        {225, "The Mayor"}, {450, "The Governor"}, {480, "The Lord"}};
    const qint64 total = root_.Armories + root_.Mills + root_.Stockpiles;
    for (const TownTitle& t : titles) {
        if (total < t.atLeast) break;
        const QString name = QLatin1String(t.name);
        // This runs every frame, so the entry in Titles is what keeps the log line and the notice
        // from repeating.
        if (root_.Titles.value(name) != 0) continue;
        root_.Titles[name] = 1;
        root_.lootLog().appendIf(root_.lootLogFiltering().GainTitle,
                                 QStringLiteral("\nGained [color=peru]") + name +
                                     QStringLiteral("[/color] Title"));
        root_.Notify(QStringLiteral("Title"), QStringLiteral("[center][color=peru]\n") + name +
                                                  QStringLiteral("[/color]\nTitle Earned!"));
    }
}

} // namespace economy
