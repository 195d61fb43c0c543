// The menu entries' openers and the preparations that decide something, beside the map's
// and the store's (navigation.cpp), and the navigation element's other handlers.
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "economy/town.h"
#include "economy/town_view.h"
#include "economy/wheel.h"
#include "engine/button.h"
#include "engine/rich_label.h"
#include "engine/tab_container.h"
#include "events/quests.h"
#include "events/random_event.h"
#include "pets/steeds.h"
#include "shell/links.h"
#include "shell/navigation.h"
#include "shell/neighbours.h"
#include "shell/settings.h"

namespace shell {

namespace {
// The owned pets' buttons on the pets panel's tabs. A pet without an image only has its
// button enabled.
struct PetButton {
    // Member pointer into the game state, read through root_ in petsPreparation. Only the value 1
    // counts as owned, so 0 and 2 both leave the button as it was.
    qint64 core::GameState::*flag;
    // Group and button are joined with a slash into a path below Pets/QuestContainer2, so they
    // must match the scene's node names: the Krampus row gives Event/FestivePet.
    const char* group;
    const char* button;
    const char* image;
};
using S = core::GameState;
const PetButton kPetButtons[] = {
    {&S::Krampus, "Event", "FestivePet", "assets/pets/temppets/krampus.png"},
    {&S::JackLantern, "Event", "JackLanternPet", "assets/pets/temppets/pumpkin.png"},
    {&S::RaidLeader, "Event", "BirthdayPet", "assets/pets/raidleader.png"},
    {&S::Bunny, "Event", "BunnyPet", "assets/pets/bunny.png"},
    {&S::Unicorn, "Event", "UnicornPet", "assets/pets/unicorn.png"},
    {&S::Dragon, "Event", "DragonPet", "assets/pets/dragon.png"},
    {&S::Goblin, "Event", "WheelPet", "assets/pets/temppets/goblin.png"},
    {&S::Timberwolf, "Map", "TimberwolfButton", "assets/pets/timberwolf.png"},
    {&S::Treant, "Map", "TreantButton", "assets/pets/temppets/treant.png"},
    {&S::Toad, "Map", "ToadButton", "assets/pets/toad.png"},
    {&S::Scorpion, "Map", "ScorpionButton", "assets/pets/temppets/scorpion.png"},
    {&S::FlamingCorgi, "Map", "CorgiButton", "assets/pets/temppets/magmacorgi.png"},
    {&S::ArcaneWisp, "Map", "WispButton", "assets/pets/arcane wisp.png"},
    {&S::Beaver, "Misc", "BeaverButton", "assets/pets/temppets/beaver.png"},
    {&S::RockGolem, "Misc", "GolemButton", "assets/pets/rock golem.png"},
    {&S::Squirrel, "Misc", "SquirrelButton", "assets/pets/squirrel.png"},
    {&S::ManaSprite, "Misc", "SpriteButton", "assets/pets/mana sprite.png"},
    {&S::RockhopperPenguin, "Misc", "RockHopperButton", "assets/pets/penguin.png"},
    {&S::Leprechaun, "Misc", "LeprechaunButton", "assets/pets/temppets/leprechaun.png"},
    {&S::Stranger, "Misc", "StrangerButton", nullptr},
    {&S::Imp, "Dungeon", "ImpButton", "assets/pets/temppets/imp.png"},
    {&S::EnchantedBook, "Dungeon", "BookButton", "assets/pets/temppets/book.png"},
    {&S::Phoenix, "Dungeon", "PhoenixButton", "assets/pets/phoenix.png"},
    {&S::IceRavager, "Dungeon", "GlacialButton", "assets/pets/ice ravager.png"},
    {&S::BaneBeetle, "Dungeon", "NoxiousButton", "assets/pets/temppets/banebeetle.png"},
    {&S::TheLast, "Dungeon", "AncientButton", "assets/pets/temppets/thelast.png"},
    {&S::Warbler, "Ascension", "WarblerButton", "assets/pets/Warbler.png"},
    {&S::Chronos, "Ascension", "ChronosButton", "assets/pets/Chronos.png"},
    {&S::GigaSnail, "Ascension", "GigaSnailButton", nullptr},
    {&S::Terrorpede, "Ascension", "TerrorpedeButton", nullptr},
    {&S::Minotaur, "Ascension", "MinotaurButton", nullptr},
};
// The pets tab of the ascension group, shown once one of its five pets is owned.
constexpr int kAscensionTab = 4;

const QString kCelestialHint = QStringLiteral(
    "\n[wave amp=50.0 freq=5.0 connected=1][color=cyan]Vanquish the strongest foes in their "
    "domains.[/color][/wave]");
// One chance in 51 at each close of the welcome-back panel.
constexpr qint64 kCelestialOdds = 50;

// Both points share x 0, so the slide is purely vertical, 1220 units between y 180 and y 1400.
const QPointF kAutoGrinderUp{0, 180};
const QPointF kAutoGrinderAway{0, 1400};
} // namespace

// Connects presses to handlers in two passes: the menu's own entries come from members, which must
// already be assigned when this runs, while buttons inside other panels are looked up by path and
// may be missing. Calling it twice would connect each handler twice, so one press of the debug
// entry, for example, would show its menu and hide it again.
void Navigation::wireOpeners() {
    const QList<QPair<engine::Button*, void (Navigation::*)()>> openers{
        {TownButton, &Navigation::_on_town_button_pressed},
        {RitualButton, &Navigation::_on_ritual_button_pressed},
        {PetsButton, &Navigation::_on_pets_button_pressed},
        {SteedsButton, &Navigation::_on_steeds_button_pressed},
        {CrucibleButton, &Navigation::_on_crucible_button_pressed},
        {QuestsButton, &Navigation::_on_quests_button_pressed},
        {BossesButton, &Navigation::_on_bosses_button_pressed},
        {AlchemyButton, &Navigation::_on_alchemy_button_pressed},
        {CharmButton, &Navigation::_on_charm_button_pressed},
        {BonesButton, &Navigation::_on_bones_button_pressed},
        {SeasonalButton, &Navigation::_on_seasonal_button_pressed},
        {DungeonsButton, &Navigation::_on_dungeons_button_pressed},
        {GatheringButton, &Navigation::_on_gathering_button_pressed},
        {SettingsButton, &Navigation::_on_settings_button_pressed},
        {ProfileButton, &Navigation::_on_profile_button_pressed},
        {LeaderboardButton, &Navigation::_on_leaderboard_button_pressed},
        {PetArenaButton, &Navigation::_on_pet_arena_pressed},
        {DogButton, &Navigation::_on_dog_button_pressed},
        {ChangelogButton, &Navigation::_on_changelog_button_pressed},
        {DonateButton, &Navigation::_on_donate_button_pressed},
        {CommunityButton, &Navigation::_on_community_button_pressed},
        {DebugButton, &Navigation::_on_debug_button_pressed},
    };
    for (const auto& [button, handler] : openers)
        connect(button, &engine::Button::pressed, this, handler);

    // Buttons of other panels' layouts, where those panels have them.
    const QList<QPair<const char*, void (Navigation::*)()>> inPanels{
        {"Town/OpenDefence", &Navigation::_on_open_defence_pressed},
        {"Town/SiegeBanner", &Navigation::_on_siege_banner_button_pressed},
        {"Defence/ReturnButton", &Navigation::_on_return_button_pressed},
        {"GrindBox/AutoGrinderSettings", &Navigation::_on_auto_grinder_settings_pressed},
        {"AutoGrinder/Close", &Navigation::_on_auto_grinder_settings_pressed},
    };
    // Paths are relative to canvas_. The loop goes on after a missing button, so one absent panel
    // doesn't leave the later rows unwired.
    for (const auto& [path, handler] : inPanels) {
        auto* b = canvas_->find<engine::Button>(QString::fromLatin1(path));
        // A handler without its button is one no player can reach: say so.
        if (!b) {
            qWarning("The side menu finds no button Canvas/%s to wire", path);
            continue;
        }
        connect(b, &engine::Button::pressed, this, handler);
    }
}

// Wires the close button at most once, however often it is called, because a second connection
// would run the welcome-back handler twice per press and could draw twice for the Celestial quest.
void Navigation::wireWelcomeBack() {
    // The panel comes with the account, which is joined to the scene after the menu is made.
    if (welcomeBackWired_) return;
    // Set before the lookup and kept even when no button is found, so the first call has to come
    // after the panel has joined the scene; a later call returns without looking again.
    welcomeBackWired_ = true;
    // A scene without an account (a picture, a test) has no such panel.
    if (auto* close = canvas_->find<engine::Button>(QStringLiteral("WelcomeBack/Button")))
        connect(close, &engine::Button::pressed, this, &Navigation::_on_button_pressed);
}

void Navigation::_on_town_button_pressed() {
    root_.town().TownSim->Calibrate();
    openPanel(panel(QStringLiteral("Town")));
}

void Navigation::_on_ritual_button_pressed() {
    openPanel(panel(QStringLiteral("Rituals")));
}

// Walks the table and unlocks the button of each owned pet. It only ever adds: a second run
// repeats the same settings, and a flag going from 1 back to 0 doesn't disable its button again.
void Navigation::petsPreparation() {
    const auto* tabs = canvas_->require<engine::Node>(QStringLiteral("Pets/QuestContainer2"));
    for (const PetButton& p : kPetButtons) {
        if (root_.*p.flag != 1) continue;
        auto* b = tabs->require<engine::Button>(QStringLiteral("%1/%2").arg(p.group, p.button));
        b->setDisabled(false);
        if (!p.image) continue;
        b->setIcon(QString::fromLatin1(p.image));
        if (auto* info = b->find<engine::Control>(QStringLiteral("PetInfoButton"))) info->show();
    }
}

void Navigation::petsTabRule() {
    auto* tabs = canvas_->require<engine::TabContainer>(QStringLiteral("Pets/QuestContainer2"));
    const bool none = root_.Chronos == 0 && root_.Warbler == 0 && root_.Minotaur == 0 &&
                      root_.Stranger == 0 && root_.Terrorpede == 0;
    tabs->setTabHidden(kAscensionTab, none);
}

void Navigation::_on_pets_button_pressed() {
    // Unlocking comes before the slide, so a pet gained since the last opening is already enabled
    // as the panel appears.
    petsPreparation();
    openPanel(panel(QStringLiteral("Pets")));
    petsTabRule();
}

void Navigation::steedsPreparation() {
    root_.steeds().showOwnedSteeds();
}

void Navigation::_on_steeds_button_pressed() {
    steedsPreparation();
    openPanel(panel(QStringLiteral("Steeds")));
}

void Navigation::_on_crucible_button_pressed() {
    openPanel(panel(QStringLiteral("Crucible")));
}

void Navigation::_on_quests_button_pressed() {
    root_.quests().SetQuests();
    openPanel(panel(QStringLiteral("Quests")));
}

void Navigation::_on_bosses_button_pressed() {
    root_.bosses().TrophyTitleCheck();
    openPanel(panel(QStringLiteral("Bosses")));
}

void Navigation::_on_alchemy_button_pressed() {
    openPanel(panel(QStringLiteral("Alchemy")));
}

void Navigation::_on_charm_button_pressed() {
    // The charms panel refreshes its convert buttons on this entry's press, after this.
    openPanel(panel(QStringLiteral("Charms")));
}

void Navigation::_on_bones_button_pressed() {
    openPanel(panel(QStringLiteral("Bones")));
}

// Calibrate comes first because the caption is built from WheelToken as it stands afterwards: a
// count of 3 reads "Wheel Tokens: 3". The reward callout is hidden on each opening, so one left
// showing from an earlier visit goes away.
void Navigation::wheelPreparation() {
    economy::TheWheel& wheel = root_.theWheel();
    wheel.Calibrate();
    wheel.RewardCallout->hide();
    wheel.TokenCallout->setText(QStringLiteral("Wheel Tokens: %1").arg(wheel.WheelToken));
}

void Navigation::_on_seasonal_button_pressed() {
    openPanel(panel(QStringLiteral("TheWheel")));
    wheelPreparation();
}

void Navigation::_on_dungeons_button_pressed() {
    openPanel(panel(QStringLiteral("Dungeons")));
}

void Navigation::settingsPreparation() {
    // Works in one direction: on Android the three controls are shown, elsewhere they keep the
    // visibility they already had, as nothing here hides them.
    if (root_.platform().osName() != u"Android") return;
    Settings& s = root_.settings();
    for (engine::Control* c :
         {static_cast<engine::Control*>(s.VibrationLabel), s.VibContainer, s.Spacer5})
        c->show();
}

void Navigation::_on_settings_button_pressed() {
    settingsPreparation();
    openPanel(panel(QStringLiteral("Settings")));
}

// callNeighbour invokes directly, so the three operations run one after another in this order and
// have finished before the panel is opened. A null profile is skipped quietly; an operation
// missing from it is warned about and the next still runs. The names must stay invokable without
// arguments.
void Navigation::profilePreparation() {
    engine::Control* profile = panel(QStringLiteral("Profile"));
    // The caption, the completion figures and the owned titles' buttons are the profile's
    // own to write.
    for (const char* operation : {"writeCaption", "UpdateCompletion", "EnableOwnedTitles"})
        callNeighbour(profile, operation);
}

void Navigation::_on_profile_button_pressed() {
    profilePreparation();
    openPanel(panel(QStringLiteral("Profile")));
}

void Navigation::leaderboardPreparation() {
    for (engine::Control* banner : std::as_const(Banners))
        banner->hide();
    // The board is reached as a plain QObject, by property and method names. Setting an undeclared
    // property in Qt merely adds a dynamic one and raises no error, so renaming Offset on the
    // board means changing the string here too.
    QObject* board = canvas_->require<QObject>(QStringLiteral("LeaderboardUI/TempLeaderboard"));
    // The first page, whatever page was shown before.
    board->setProperty("Offset", 0);
    callNeighbour(board, "LBFetch");
}

void Navigation::_on_leaderboard_button_pressed() {
    leaderboardPreparation();
    openPanel(panel(QStringLiteral("LeaderboardUI")));
}

void Navigation::_on_pet_arena_pressed() {
    openPanel(panel(QStringLiteral("BattleArena")));
}

void Navigation::_on_dog_button_pressed() {
    openPanel(panel(QStringLiteral("PetDogs")));
}

void Navigation::_on_gathering_button_pressed() {
    openPanel(panel(QStringLiteral("Gathering")));
}

void Navigation::_on_open_defence_pressed() {
    // The false keeps the menu as it is; collapseLog keeps its default of true, so an expanded
    // loot log still collapses.
    openPanel(panel(QStringLiteral("Defence")), false);
}

void Navigation::_on_siege_banner_button_pressed() {
    openPanel(panel(QStringLiteral("Defence")), false);
}

void Navigation::_on_return_button_pressed() {
    openPanel(panel(QStringLiteral("Town")), false);
}

// The three link handlers all pass through this gate. An address that isGameLink rejects is
// dropped without a message, so a new link has to be accepted there before its button does
// anything.
void Navigation::openLink(const QString& url) {
    // Only the game's own fixed addresses ever reach the browser.
    if (GameLinks::isGameLink(url)) root_.platform().openUrl(url);
}

void Navigation::_on_changelog_button_pressed() {
    openLink(GameLinks::fromBuild().changelog);
}

void Navigation::_on_donate_button_pressed() {
    openLink(GameLinks::fromBuild().donate);
}

void Navigation::_on_community_button_pressed() {
    openLink(GameLinks::fromBuild().community);
}

// Access is checked only on the way to showing. When DebugMenu is visible the condition stops at
// its first half, so hiding needs no permission; when it is hidden and the account isn't allowed,
// the handler returns before either menu changes.
void Navigation::_on_debug_button_pressed() {
    // A program press runs even on the hidden entry: the account must be the developer's.
    if (!DebugMenu->visible() && !root_.developerAccess.allows(root_.Username)) return;
    DebugMenu->setVisible(!DebugMenu->visible());
    toggle_menu();
}

// Branches on CelestialQuest: 1 writes the hint, 0 draws a number from 0 to 50 and starts the
// quest only on a 0, and other values do nothing beyond hiding the panel. The draw sits behind the
// test for 0, so the generator isn't advanced in the other states.
void Navigation::_on_button_pressed() {
    if (auto* welcome = canvas_->find<engine::Control>(QStringLiteral("WelcomeBack")))
        welcome->hide();
    if (root_.CelestialQuest == 1) {
        // The hint is written whatever the loot-log filters say.
        root_.lootLog().appendText(kCelestialHint);
    } else if (root_.CelestialQuest == 0 && root_.rng().randi_range(0, kCelestialOdds) == 0) {
        root_.randomEvent().CelestialQuestStart();
    }
}

// Serves both the settings button and the panel's own Close, since the target is worked out from
// where the panel is now.
void Navigation::_on_auto_grinder_settings_pressed() {
    engine::Control* settings = panel(QStringLiteral("AutoGrinder"));
    // A press in mid-slide, say at y 700, doesn't match the up position, so it sends the panel to
    // y 180 whichever way it was moving; a press at y 180 sends it to y 1400.
    root_.loop().slidePosition(settings, settings->position() == kAutoGrinderUp ? kAutoGrinderAway
                                                                                : kAutoGrinderUp);
}

} // namespace shell
