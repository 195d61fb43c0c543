// The ascension confirmation of the crucible: the freeze, the completion test that leads to
// the ending, and the reset of the run.
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/auto_grinder.h"
#include "core/game_manager.h"
#include "economy/ascension_cinematic.h"
#include "economy/ending.h"
#include "economy/wheel.h"
#include "pets/steeds.h"
#include "shell/navigation.h"
#include "shell/world_map.h"

namespace challenges {

namespace {

// Titles that the ending does not ask for.
const char* const kUncountedTitles[] = {"The Deific", "The Beast King", "The Founder",
                                        "DogLoverCorgi", "DogLoverWolf"};
// Compared with the sum of the values stored in Titles, leaving out the names above. More than
// this many also passes.
constexpr qint64 kTitlesNeeded = 51;
// Compared with DeificCount, which resetRun() raises by one. The test runs before the reset, so
// the ascension being confirmed does not count towards the nine.
constexpr qint64 kAscensionsNeeded = 9;

// The callers check the result for null before they use it.
shell::Navigation* navigation(core::GameManager& root) {
    return root.canvas()->require<shell::Navigation>(QStringLiteral("Navigation"));
}

economy::EndingButton* ending(core::GameManager& root) {
    return root.canvas()->require<economy::EndingButton>(QStringLiteral("EndingButton"));
}

} // namespace

// Pointers to members let fullCompletion() read each pet's flag in a loop. Every entry added here
// becomes a further condition for the ending, as each flag must be exactly 1.
const std::vector<qint64 core::GameState::*>& Crucible::endingPets() {
    using G = core::GameState;
    static const std::vector<qint64 G::*> pets{&G::Timberwolf,    &G::Treant,
                                               &G::Toad,          &G::Scorpion,
                                               &G::ArcaneWisp,    &G::Imp,
                                               &G::EnchantedBook, &G::Phoenix,
                                               &G::IceRavager,    &G::BaneBeetle,
                                               &G::TheLast,       &G::Beaver,
                                               &G::Dragon,        &G::JackLantern,
                                               &G::Bunny,         &G::RaidLeader,
                                               &G::Krampus,       &G::Unicorn,
                                               &G::Squirrel,      &G::RockGolem,
                                               &G::Goblin,        &G::RockhopperPenguin,
                                               &G::ManaSprite,    &G::Leprechaun,
                                               &G::Chronos,       &G::Warbler};
    return pets;
}

// Kept apart from the pets because these flags are members of Bosses and not of GameState, so the
// pointer type differs.
const std::vector<qint64 Bosses::*>& Crucible::endingTrophies() {
    static const std::vector<qint64 Bosses::*> trophies{
        &Bosses::SnorgTrophy,    &Bosses::SpindlerTrophy,   &Bosses::LeviathanTrophy,
        &Bosses::DuneWormTrophy, &Bosses::MagcrashTrophy,   &Bosses::FacelessTrophy,
        &Bosses::NecrotisTrophy, &Bosses::TyrantKingTrophy, &Bosses::ArmageddumTrophy,
        &Bosses::IceQueenTrophy, &Bosses::ToxiconTrophy,    &Bosses::TheFirstTrophy};
    return trophies;
}

// Every condition must hold, and the first one that fails ends the test. It only reads the state,
// and it has to run before resetRun(), which sets the tools back to 10.
bool Crucible::fullCompletion() const {
    const core::GameManager& g = root_;
    qint64 titles = 0;
    for (const auto& [key, owned] : g.Titles) {
        bool counted = true;
        for (const char* skip : kUncountedTitles)
            counted = counted && key != QLatin1String(skip);
        // Adds the stored value and not one per entry, so a title present with 0 counts for
        // nothing.
        if (counted) titles += owned;
    }
    if (titles < kTitlesNeeded) return false;
    // A tool missing from the map reads as 10, the value resetRun() gives, and so fails the test
    // for 4.
    for (const char* tool : {"Axe", "Pickaxe", "Wand"})
        if (g.Tools.value(QLatin1String(tool), 10) != 4) return false;
    if (g.DeificCount < kAscensionsNeeded) return false;
    for (qint64 core::GameState::*pet : endingPets())
        if (g.*pet != 1) return false;
    const Bosses& b = g.bosses();
    for (qint64 Bosses::*trophy : endingTrophies())
        if (b.*trophy != 1) return false;
    const pets::Steeds& s = g.steeds();
    for (qint64 level : {s.BeastialLevel, s.OmenLevel, s.CelestialLevel, s.RadiantLevel})
        if (level != pets::Steeds::kMaxLevel) return false;
    return true;
}

namespace {
// What the freeze stops, for the ascension and for the ending alike.
constexpr std::initializer_list<core::Held> kFrozen = {
    core::Held::GrindButtons, core::Held::AutoGrinder, core::Held::LootLogButtons,
    core::Held::Menu,         core::Held::Shortcuts,   core::Held::TownTimer};
} // namespace

// Asking about the menu alone is enough, because freezeRun() takes the whole of kFrozen for one
// owner at once. Menu must therefore stay in that list.
bool Crucible::frozen() const {
    const core::Holds& holds = root_.holds();
    return holds.holds(core::HoldOwner::AscensionFreeze, core::Held::Menu) ||
           holds.holds(core::HoldOwner::Ending, core::Held::Menu);
}

// The owner records whether the ending or a plain ascension froze the run; frozen() accepts
// either.
void Crucible::freezeRun(core::HoldOwner owner) {
    // Switched off through its own handler, so its caption and the grind buttons say "off".
    root_.autoGrinder().switchOff();
    root_.holds().take(owner, kFrozen);
    AscendButton->setDisabled(true);
}

void Crucible::closeEverything() {
    if (shell::Navigation* nav = navigation(root_)) {
        nav->_on_grind_button_pressed();
        nav->toggle_menu();
    }
}

// Takes one of two ways: the ending, which leaves the run as it is and starts a timer, or the
// ascension, which resets the run and plays the cinematic. Both freeze the run first.
void Crucible::_on_yes_ascend_pressed() {
    AscendConfirm->hide();
    // One reset a scene: the reload after the ascension save ends the scene, and until then
    // a second "Yes" would count a second ascension.
    if (ResetStarted != 0 || EndingWait->running()) return;

    economy::EndingButton* end = ending(root_);
    // Decided while the run is still whole. If an ending is already running, even a complete game
    // takes the plain ascension.
    const bool toEnding = end && end->EndingRunning == 0 && fullCompletion();
    freezeRun(toEnding ? core::HoldOwner::Ending : core::HoldOwner::AscensionFreeze);
    if (auto* map = root_.canvas()->require<shell::WorldMap>(QStringLiteral("Map")))
        if (engine::Button* hills = map->lowTierButton(QStringLiteral("HillsButton")))
            hills->press();

    if (toEnding) {
        closeEverything();
        // Drops the connection of an earlier pass; otherwise one timeout would press the ending
        // button and save once for each connection made.
        disconnect(EndingWait, nullptr, this, nullptr);
        connect(EndingWait, &engine::Timer::timeout, this, [this] {
            if (economy::EndingButton* e = ending(root_)) e->press();
            root_.JsonSave(QStringLiteral("No"));
        });
        EndingWait->start();
        // ResetStarted stays 0 on this way, so it is the running timer that turns away a second
        // "Yes".
        return;
    }
    // Set before the reset begins, so that a further "Yes" stops at the guard above.
    ResetStarted = 1;
    // What is left of the ending's chain would write over the new run.
    if (end) end->cancel();
    resetRun();
    closeEverything();
    if (auto* cinematic = root_.canvas()->require<economy::AscensionCinematic>(
            QStringLiteral("AscensionCinematic")))
        cinematic->PlayCinematic();
}

void Crucible::_on_no_ascend_pressed() {
    AscendConfirm->hide();
    // After the ending the run goes on: the ending gives back what it froze.
    economy::EndingButton* end = ending(root_);
    // With no ending running there is nothing of the ending's to give back, and only the
    // confirmation is hidden.
    if (end && end->EndingRunning != 0) end->giveBack();
    keepConfirmationReachable();
}

// Sets the counters of the run back to their starting values and lets bosses, wheel and steeds
// reset their own. The assignments here leave titles and pet flags alone, which fullCompletion()
// adds up over many runs.
void Crucible::resetRun() {
    core::GameManager& g = root_;
    // freezeRun() has already done this on the way from "Yes"; repeating it keeps the reset from
    // depending on its caller.
    g.autoGrinder().switchOff();

    g.bosses().resetForAscension();
    g.theWheel().resetForAscension();

    g.Gold = g.Mana = g.Ore = g.Wood = g.Herbs = 0;
    g.MillCost = g.ArmoryCost = g.StockpileCost = 100;
    g.Mills = g.Armories = g.Stockpiles = 0;
    g.TownDelay = 30;
    g.SteedFeed = 0;
    g.Forest = g.Lake = g.Desert = g.Volcano = g.Void = 0;
    g.TowerKeys = g.CitadelKeys = g.SanctumKeys = g.FrigidKeys = g.NoxiousKeys = g.AncientKeys = 0;
    // All four tools go back to 10, so the ending is out of reach until the three it asks for
    // stand at 4 again.
    for (const char* tool : {"Axe", "Shovel", "Pickaxe", "Wand"})
        g.Tools[QLatin1String(tool)] = 10;
    g.HerbCharms = g.OreCharms = g.WoodCharms = g.GoldCharms = g.MHerbCharms = g.MOreCharms =
        g.MGoldCharms = g.MWoodCharms = g.ManaCharms = g.MManaCharms = 0;
    for (auto& slot : g.Slots)
        slot.second = 1;

    g.steeds().resetForAscension();

    DemandCurrent = 0;
    WhichDemand = 1;
    DemandPower = 4;

    // The one counter that grows here: after the ninth reset it reaches kAscensionsNeeded.
    g.DeificCount += 1;
}

} // namespace challenges
