/*
 * Builds the menu's button columns, connects them to the log, store and map, and slides panels on
 * and off the screen. To show a panel, openPanel can first collapse the log and toggle the menu,
 * then SwitchMenus swaps the new panel for the old one. Three pieces of state steer this: opened
 * (0 or 1) for the menu, OpenMenu for the panel last brought in, and the log button's position,
 * which stands for the log being expanded or collapsed. Locks are worked out afresh from the game
 * state, either when the menu toggles or on each frame.
 */
#include "shell/navigation.h"

#include "core/game_manager.h"
#include "core/loot_log.h"
#include "economy/ending.h"
#include "economy/store.h"
#include "engine/sprite.h"
#include "shell/gear_checks.h"
#include "shell/location_tabs.h"
#include "shell/locations.h"
#include "shell/neighbours.h"
#include "shell/panels.h"
#include "shell/screen_furniture.h"
#include "shell/shortcuts.h"
#include "shell/world_map.h"

namespace shell {

namespace {
using Controls = std::initializer_list<engine::Control*>;

// The panels the menu parks at its start.
const char* const kMenuList[] = {
    "Defence",       "Store",   "TheWheel", "Charms",  "Map",      "Bones",  "Town", "Professions",
    "LeaderboardUI", "Profile", "Rituals",  "Alchemy", "Crucible", "Bosses", "Pets", "Steeds"};

// Where the AutoGrinder panel goes when Grind is pressed, in place of the kPanelClosed used for
// the sliding panels.
const QPointF kAutoGrinderClosed{0, 1400};

// The main screen's shortcut buttons, hidden while the log is expanded.
const char* const kShortcuts[] = {"GrindButton2",    "KeyButton",  "BossButton", "CrucibleButtonMS",
                                  "GatheringButton", "TownButton", "GoldButton", "RitualButton"};

// The 25 pets that unlock the Pets entry (the ascension and snail pets do not).
constexpr qint64 core::GameState::*kMenuPets[] = {
    &core::GameState::Timberwolf,   &core::GameState::Treant,
    &core::GameState::Toad,         &core::GameState::Scorpion,
    &core::GameState::FlamingCorgi, &core::GameState::ArcaneWisp,
    &core::GameState::Imp,          &core::GameState::EnchantedBook,
    &core::GameState::Phoenix,      &core::GameState::IceRavager,
    &core::GameState::BaneBeetle,   &core::GameState::TheLast,
    &core::GameState::Beaver,       &core::GameState::Squirrel,
    &core::GameState::RockGolem,    &core::GameState::RockhopperPenguin,
    &core::GameState::Leprechaun,   &core::GameState::ManaSprite,
    &core::GameState::Goblin,       &core::GameState::RaidLeader,
    &core::GameState::Dragon,       &core::GameState::Unicorn,
    &core::GameState::Krampus,      &core::GameState::JackLantern,
    &core::GameState::Bunny};

// The parent given here decides more than ownership: attachHolds finds the left columns' buttons
// as direct children of their column.
engine::Button* entry(const QString& name, const QString& text, QObject* parent) {
    auto* b = new engine::Button(name, parent);
    b->setText(text);
    return b;
}

// A locked entry is disabled and reads "???".
void setLock(engine::Button* b, bool unlocked, const QString& caption) {
    // Both properties are written on each call, so a lock can be set again at any time, in either
    // direction.
    b->setDisabled(!unlocked);
    b->setText(unlocked ? caption : QStringLiteral("???"));
}
} // namespace

// The parent serves twice, as this control's own parent and as the canvas on which panels and
// screen elements are looked up by name.
Navigation::Navigation(core::GameManager& root, engine::Node* parent)
    : engine::Control(QStringLiteral("Navigation"), parent), root_(root), canvas_(parent),
      logButton_(root.logButton()) {
    // The order below carries dependencies. buildGroundButtons needs map_, wireEntries needs the
    // entries and toggleButton_, and wireStoreAndMap needs store_ and map_, so each of these must
    // be set before the call that uses it.
    buildEntries();
    addMissingPanels(canvas_);
    addMissingScreenElements(canvas_);
    toggleButton_ = logButton_.require<engine::Button>(QStringLiteral("ToggleButton"));
    store_ = canvas_->require<economy::Store>(QStringLiteral("Store"));
    map_ = canvas_->require<WorldMap>(QStringLiteral("Map"));
    buildGroundButtons();
    shortcuts_ = new ShortcutButtons(root, *this, canvas_);
    new KeyHandler(root, *this);
    new PanelFurniture(*this, canvas_);
    new Intro(root, canvas_);
    new FpsCounter(root, canvas_);
    wireEntries();
    wireStoreAndMap();

    // The log and its toggle button share one size and start collapsed; toggle_log later slides
    // the same pair together.
    for (engine::Control* c : Controls{&root.lootLog(), toggleButton_})
        c->setSize(kLogSmall);
    // Has to follow buildEntries and the lookup of toggleButton_, since it registers buttons that
    // exist by now.
    attachHolds();

    // The start: the menu's panels wait off screen on the right.
    for (const char* name : kMenuList)
        if (engine::Control* p = panel(QString::fromLatin1(name))) {
            MenuList.append(p);
            p->setPosition(kParked);
        }
    // Registered last, because the frame step uses members set above, such as DungeonsButton and
    // canvas_. The frame time is ignored.
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

// Creates the buttons without connecting them. The columns start at their closed positions, and
// entries made with an empty text get one from setLock.
void Navigation::buildEntries() {
    MenuButton = entry(QStringLiteral("MenuButton"), QStringLiteral("Menu"), this);

    VboxLeft = new engine::Control(QStringLiteral("VboxLeft"), this);
    VboxLeft->setPosition(kLeftClosed);
    MapButton = entry(QStringLiteral("MapButton"), QStringLiteral("Map"), VboxLeft);
    TownButton = entry(QStringLiteral("TownButton"), QStringLiteral("Town"), VboxLeft);
    RitualButton = entry(QStringLiteral("RitualButton"), QStringLiteral("Rituals"), VboxLeft);
    PetsButton = entry(QStringLiteral("PetsButton"), {}, VboxLeft);
    // Shown by the main scene once a pet of its own list is owned.
    PetsButton->hide();
    SteedsButton = entry(QStringLiteral("SteedsButton"), {}, VboxLeft);
    CrucibleButton = entry(QStringLiteral("CrucibleButton"), {}, VboxLeft);
    QuestsButton = entry(QStringLiteral("QuestsButton"), QStringLiteral("Quests"), VboxLeft);

    VboxLeft2 = new engine::Control(QStringLiteral("VboxLeft2"), this);
    VboxLeft2->setPosition(kLeft2Closed);
    StoreButton = entry(QStringLiteral("StoreButton"), QStringLiteral("Store"), VboxLeft2);
    BossesButton = entry(QStringLiteral("BossesButton"), QStringLiteral("Bosses"), VboxLeft2);
    AlchemyButton = entry(QStringLiteral("AlchemyButton"), {}, VboxLeft2);
    CharmButton = entry(QStringLiteral("CharmButton"), {}, VboxLeft2);
    BonesButton = entry(QStringLiteral("BonesButton"), {}, VboxLeft2);
    SeasonalButton =
        entry(QStringLiteral("SeasonalButton"), QStringLiteral("The Wheel"), VboxLeft2);
    DungeonsButton = entry(QStringLiteral("DungeonsButton"), {}, VboxLeft2);
    GatheringButton =
        entry(QStringLiteral("GatheringButton"), QStringLiteral("Gathering"), VboxLeft2);
    for (engine::Button* b : {PetsButton, SteedsButton, CrucibleButton, AlchemyButton, CharmButton,
                              BonesButton, DungeonsButton})
        setLock(b, false, {});

    VboxRight = new engine::Control(QStringLiteral("VboxRight"), this);
    VboxRight->setPosition(kRightClosed);
    SaveButton = entry(QStringLiteral("SaveButton"), QStringLiteral("Save"), VboxRight);
    SettingsButton = entry(QStringLiteral("SettingsButton"), QStringLiteral("Settings"), VboxRight);
    ProfileButton = entry(QStringLiteral("ProfileButton"), QStringLiteral("Profile"), VboxRight);
    LeaderboardButton =
        entry(QStringLiteral("LeaderboardButton"), QStringLiteral("Leaderboard"), VboxRight);
    PetArenaButton = entry(QStringLiteral("PetArenaButton"), QStringLiteral("Arena"), VboxRight);
    ChangelogButton =
        entry(QStringLiteral("ChangelogButton"), QStringLiteral("Dev Log"), VboxRight);
    DonateButton = entry(QStringLiteral("DonateButton"), QStringLiteral("Donate"), VboxRight);
    CommunityButton =
        entry(QStringLiteral("CommunityButton"), QStringLiteral("Community"), VboxRight);

    GrindButton = entry(QStringLiteral("GrindButton"), QStringLiteral("Grind"), this);
    DebugButton = entry(QStringLiteral("DebugButton"), QStringLiteral("Debug"), this);
    DebugMenu = new engine::Control(QStringLiteral("DebugMenu"), this);
    CloseAllMenus = entry(QStringLiteral("CloseAllMenus"), {}, this);
    CloseAllMenus2 = entry(QStringLiteral("CloseAllMenus2"), {}, this);
    Button12 = entry(QStringLiteral("Button12"), {}, this);
    Changelog = new engine::Control(QStringLiteral("Changelog"), this);
    DogButton = entry(QStringLiteral("DogButton"), {}, this);
    // These are children of the navigation itself and do not slide away with a column, so they
    // have to be hidden one by one. Opening the menu shows Grind, the two closing buttons and
    // Button12 again.
    for (engine::Control* c : Controls{GrindButton, DebugButton, DebugMenu, CloseAllMenus,
                                       CloseAllMenus2, Button12, Changelog, DogButton})
        c->hide();
}

// Puts the menu button and both left columns under one hold, and the log's two buttons under
// another. The right column is not attached, so Save, Settings and its other entries are not part
// of the Menu hold.
void Navigation::attachHolds() {
    core::Holds& holds = root_.holds();
    holds.attach(core::Held::Menu, MenuButton);
    // Only direct children are taken, and only those that exist now: a button added to a column
    // after this call would need its own attach.
    for (engine::Control* group : {VboxLeft, VboxLeft2})
        for (engine::Button* b : group->findChildren<engine::Button*>(Qt::FindDirectChildrenOnly))
            holds.attach(core::Held::Menu, b);
    holds.attach(core::Held::LootLogButtons, &logButton_);
    holds.attach(core::Held::LootLogButtons, toggleButton_);
}

engine::Control* Navigation::panel(const QString& name) const {
    return canvas_->require<engine::Control>(name);
}

void Navigation::wireEntries() {
    connect(MenuButton, &engine::Button::pressed, this, &Navigation::_on_menu_button_pressed);
    connect(GrindButton, &engine::Button::pressed, this, &Navigation::_on_grind_button_pressed);
    connect(MapButton, &engine::Button::pressed, this, &Navigation::_on_map_button_pressed);
    connect(StoreButton, &engine::Button::pressed, this, &Navigation::_on_store_button_pressed);
    // Tapping beside the open menu closes it.
    for (engine::Button* b : {CloseAllMenus, CloseAllMenus2})
        connect(b, &engine::Button::pressed, this, &Navigation::toggle_menu);

    wireOpeners();

    connect(&logButton_, &engine::Button::pressed, this, &Navigation::_on_log_button_pressed);
    connect(toggleButton_, &engine::Button::pressed, this, &Navigation::_on_toggle_button_pressed);
}

// Joins each region's store button to its purchase handler by region name. The Hills have no row
// because their price is 0 and buyRegion skips such regions.
void Navigation::wireStoreAndMap() {
    const QList<QPair<QString, void (Navigation::*)()>> purchases{
        {QStringLiteral("Forest"), &Navigation::_on_forest_button_pressed},
        {QStringLiteral("Lake"), &Navigation::_on_lake_button_pressed},
        {QStringLiteral("Desert"), &Navigation::_on_desert_button_pressed},
        {QStringLiteral("Volcano"), &Navigation::_on_fire_button_pressed},
        {QStringLiteral("Void"), &Navigation::_on_void_button_pressed},
    };
    for (const auto& [region, handler] : purchases)
        connect(store_->regionButton(region), &engine::Button::pressed, this, handler);
    connect(
        map_->require<engine::Button>(QStringLiteral("LocationContainer/High Tier/BuyKeysButton")),
        &engine::Button::pressed, this, &Navigation::_on_buy_keys_button_pressed);
}

// Adds one button per gathering ground to the map's third tab. Three lists are matched by index
// alone: groundTable, handlers and yields. Index 3, for example, gives "Mana Fields", a second
// line "Gathers Mana" and the mana fields handler. The names in handlers are not compared, so a
// row added or moved in the table needs the same change in both lists here.
void Navigation::buildGroundButtons() {
    auto* tab = map_->require<engine::Node>(QStringLiteral("LocationContainer/Gathering"));
    const QList<QPair<QString, void (Navigation::*)()>> handlers{
        {QStringLiteral("Woodlands"), &Navigation::_on_woodlands_button_pressed},
        {QStringLiteral("Quarry"), &Navigation::_on_quarry_button_pressed},
        {QStringLiteral("Meadows"), &Navigation::_on_meadows_button_pressed},
        {QStringLiteral("Mana Fields"), &Navigation::_on_mana_fields_button_pressed},
        {QStringLiteral("Maelstrom"), &Navigation::_on_graveyard_button_pressed},
    };
    const QStringList yields{"Wood", "Ore", "Herbs", "Mana", "Fragments"};
    for (int i = 0; i < groundTable().size(); ++i) {
        const Ground& g = groundTable()[i];
        auto* b = entry(g.button, QStringLiteral("%1\nGathers %2").arg(g.name, yields[i]), tab);
        connect(b, &engine::Button::pressed, this, handlers[i].second);
    }
}

// Sets four locks from the current game state each time the menu toggles. A pet or steed counts as
// owned only when its flag is exactly 1. One owned pet or steed is enough for its entry, whereas
// Alchemy and Bones need all gear slots at 64 and 256. Dungeons is left to the frame step.
void Navigation::refreshLocks() {
    bool pet = false;
    for (auto flag : kMenuPets)
        pet = pet || root_.*flag == 1;
    setLock(PetsButton, pet, QStringLiteral("Pets"));
    const bool steed = root_.OmenMount == 1 || root_.CelestialMount == 1 ||
                       root_.RadiantMount == 1 || root_.BeastialMount == 1;
    setLock(SteedsButton, steed, QStringLiteral("Steeds"));
    setLock(AlchemyButton, allSlotsAtLeast(root_, 64), QStringLiteral("Alchemy"));
    setLock(BonesButton, allSlotsAtLeast(root_, 256), QStringLiteral("Bones"));
}

// Opens the menu when opened is 0 and closes it when it is 1. The value flips at once rather than
// when the slides end, so a second call during a slide takes the other branch. Callers that mean
// to close must know that the menu is open.
void Navigation::toggle_menu() {
    refreshLocks();
    engine::FrameLoop& loop = root_.loop();
    engine::Control* cover = panel(QStringLiteral("BackgroundCover"));
    if (opened == 0) {
        for (engine::Control* c : Controls{GrindButton, CloseAllMenus, CloseAllMenus2, Button12})
            c->show();
        // Shown only to a user name that developerAccess allows; closing hides it without asking
        // again.
        if (root_.developerAccess.allows(root_.Username)) DebugButton->show();
        loop.slidePosition(VboxLeft, kLeftOpen);
        loop.slidePosition(VboxLeft2, kLeft2Open);
        loop.slidePosition(VboxRight, kRightOpen);
        if (cover) cover->show();
        MenuButton->hide();
        opened = 1;
    } else if (opened == 1) {
        // Changelog is in this list although opening does not show it, so that closing the menu
        // also puts it away.
        for (engine::Control* c :
             Controls{Button12, DebugButton, GrindButton, CloseAllMenus, CloseAllMenus2, Changelog})
            c->hide();
        loop.slidePosition(VboxLeft, kLeftClosed);
        loop.slidePosition(VboxLeft2, kLeft2Closed);
        loop.slidePosition(VboxRight, kRightClosed);
        MenuButton->show();
        if (cover) cover->hide();
        opened = 0;
    }
}

// Slides NewMenu in and the previous panel out. With the store open, asking for the map sends the
// map to kPanelOpen and the store to kPanelClosed, and OpenMenu becomes the map. A null panel
// changes nothing. The signal goes out after OpenMenu is updated but as the slides start, so
// listeners cannot count on final positions.
void Navigation::SwitchMenus(engine::Control* NewMenu) {
    if (!NewMenu) return;
    DogButton->hide();
    root_.loop().slidePosition(NewMenu, kPanelOpen);
    // Without the second test, asking for the panel that is already open would send it straight
    // back out.
    if (OpenMenu && OpenMenu != NewMenu) root_.loop().slidePosition(OpenMenu, kPanelClosed);
    OpenMenu = NewMenu;
    emit panelsMoved();
}

// The two flags choose what is tidied away before the panel comes in. closeMenu calls a toggle, so
// it may be true only while the menu is open; otherwise it would open the menu over the panel.
void Navigation::openPanel(engine::Control* target, bool closeMenu, bool collapseLog) {
    // The position is tested first because toggle_log would expand a collapsed log.
    if (collapseLog && logButton_.position() == kLogExpanded) toggle_log();
    if (closeMenu) toggle_menu();
    SwitchMenus(target);
}

void Navigation::setShortcutsVisible(bool visible) {
    for (const char* name : kShortcuts)
        panel(QString::fromLatin1(name))->setVisible(visible);
}

// Switches the log between its two resting states, read from the button's position instead of a
// separate flag. Expanding grows the log and toggle button to kLogLarge, moves the log button,
// hides the shortcuts, turns scroll following off and appends the closing hint. Collapsing
// reverses all but the hint, which stays in the text.
void Navigation::toggle_log() {
    // During a slide the position is between the two states and tells nothing about the direction,
    // so the request is dropped.
    if (logButton_.sliding()) return;
    engine::RichLabel& log = root_.lootLog();
    engine::FrameLoop& loop = root_.loop();
    const bool collapsed = logButton_.position() == kLogCollapsed;
    // A button resting anywhere else counts as neither state and is left alone.
    if (!collapsed && logButton_.position() != kLogExpanded) return;
    const QSizeF size = collapsed ? kLogLarge : kLogSmall;
    for (engine::Control* c : Controls{&log, toggleButton_})
        loop.slideSize(c, QPointF(size.width(), size.height()));
    loop.slidePosition(&logButton_, collapsed ? kLogExpanded : kLogCollapsed);
    setShortcutsVisible(!collapsed);
    log.setScrollFollowing(!collapsed);
    if (collapsed) log.appendText(QStringLiteral("\nDouble tap close Loot Log"));
}

// Presses the log button rather than calling toggle_log, so this button and a double click on the
// log share one route.
void Navigation::_on_toggle_button_pressed() {
    logButton_.press();
}

void Navigation::_on_loot_log_gui_input(const PointerInput& event) {
    if (!event.doubleClick || !event.mouseLeft) return;
    // The ending holds the log open for good.
    if (canvas_->require<economy::EndingButton>(QStringLiteral("EndingButton"))->EndingRunning != 0)
        return;
    logButton_.press();
}

// Runs on every frame. The banner list is filled on the first run and then skipped, because it is
// no longer empty.
void Navigation::_physics_process() {
    if (Banners.isEmpty()) {
        const auto* board =
            canvas_->require<engine::Node>(QStringLiteral("LeaderboardUI/TempLeaderboard"));
        // Ten rows with two banners each, plus one medal banner in the first three, make 23
        // entries in row order. Rows 1 to 3 take three places each, so LB4 begins at index 9.
        for (int row = 1; row <= 10; ++row) {
            QStringList names{QStringLiteral("GreenBanner"), QStringLiteral("CyanBanner")};
            if (row == 1) names << QStringLiteral("GoldBanner");
            if (row == 2) names << QStringLiteral("SilverBanner");
            if (row == 3) names << QStringLiteral("BronzeBanner");
            for (const QString& banner : names)
                Banners.append(board->require<engine::Control>(
                    QStringLiteral("LB%1/%2").arg(row).arg(banner)));
        }
    }
    // Set on each frame, not in refreshLocks, so the entry can unlock while the menu is already
    // open.
    setLock(DungeonsButton, allSlotsAtLeast(root_, 4096), QStringLiteral("Dungeons"));
    wireWelcomeBack();
}

void Navigation::_on_menu_button_pressed() {
    toggle_menu();
    // The wandering pet's roll belongs to the button's own class once it has one.
    if (DogButton->metaObject()->indexOfMethod("CouldAppear()") >= 0)
        callNeighbour(DogButton, "CouldAppear");
}

// Calls Calibrate on the five pet slots, clears the panels off the screen and closes the menu. The
// Grind button is shown only with the menu open, so the toggle closes it. OpenMenu is not reset:
// the next SwitchMenus still treats that panel as the previous one and slides it out, or back in
// if it is the one requested.
void Navigation::_on_grind_button_pressed() {
    const auto* quickMenu = canvas_->require<engine::Node>(QStringLiteral("PetQuickMenu"));
    for (int slot = 0; slot < 5; ++slot)
        callNeighbour(quickMenu->require<QObject>(QStringLiteral("slotbutton%1").arg(slot)),
                      "Calibrate");
    for (const QString& name : slidingPanels())
        root_.loop().slidePosition(panel(name), kPanelClosed);
    root_.loop().slidePosition(panel(QStringLiteral("AutoGrinder")), kAutoGrinderClosed);
    DogButton->hide();
    toggle_menu();
    emit panelsMoved();
}

// Brings the map up to date before it is shown. Regions whose flag is 1 get an enabled button and
// their loot caption; the others are skipped, not locked again.
void Navigation::mapPreparation() {
    map_->LocationContainer->CheckGear();
    for (const Region& r : regionTable()) {
        if (root_.*r.flag != 1) continue;
        engine::Button* b = map_->lowTierButton(r.name + QStringLiteral("Button"));
        b->setDisabled(false);
        b->setText(r.mapCaption);
        // The decorations are optional: find is tested for null, so a button without them is
        // accepted.
        for (const char* decoration : {"Sprite", "Sprite2"})
            if (auto* s = b->find<engine::Control>(QString::fromLatin1(decoration))) s->show();
    }
}

void Navigation::_on_map_button_pressed() {
    mapPreparation();
    openPanel(map_);
}

// Brings the store up to date before it is shown, from the menu or from the map's key button. The
// two map calls must keep their order, with RefreshButtons before resetKeyCosts.
void Navigation::storePreparation() {
    store_->UpdateKeyPrices();
    // Before the prices are set again below: the first opening tests the map's own.
    map_->RefreshButtons();
    for (const Region& r : regionTable())
        if (root_.*r.flag == 1) store_->regionButton(r.name)->setText(r.name + "\nUnlocked");
    // The same 4096 threshold opens the map's second tab and the Dungeons entry, so a change here
    // has to be made there too.
    if (allSlotsAtLeast(root_, 4096)) {
        store_->DungeonCallout2->hide();
        // The five-key amount is not part of the section.
        for (engine::Control* c :
             Controls{store_->DungeonUnlocks, store_->KeyCallout, store_->Label3, store_->Buykey1,
                      store_->BuyMax, store_->Buykey10, store_->Buykey50, store_->Buykey100,
                      store_->Buykey500, store_->Buykey1000, store_->Buykey5000})
            c->show();
    }
    map_->resetKeyCosts();
}

void Navigation::_on_store_button_pressed() {
    storePreparation();
    openPanel(store_);
}

void Navigation::_on_buy_keys_button_pressed() {
    storePreparation();
    // This button sits on the map, not in the menu, so nothing is toggled: passing true would call
    // toggle_menu and open a closed menu.
    openPanel(store_, false, false);
}

// Buys a region by name; an unknown name or the free Hills matches no row and costs nothing. The
// price may use up the gold exactly: 300 gold buys the Forest and leaves 0, while 299 returns with
// nothing changed. Only the store button is updated here, and the map's button follows when
// mapPreparation next runs.
void Navigation::buyRegion(const QString& region) {
    for (const Region& r : regionTable()) {
        if (r.name != region || r.price <= 0) continue;
        if (root_.Gold < r.price) return;
        root_.Gold -= r.price;
        root_.*r.flag = 1;
        engine::Button* b = store_->regionButton(r.name);
        b->setDisabled(true);
        b->setText(r.name + QStringLiteral("\nUnlocked"));
    }
}

// Travels to a gathering ground by its table name, and does nothing for a name not in the table.
// The Place is made anew on each arrival, so the bar reflects the power and tool of that moment:
// power 50 and a tool value of 3 give a workload of 149.
void Navigation::arriveAt(const QString& ground) {
    for (const Ground& g : groundTable())
        if (g.name == ground) map_->travel(groundPlace(g, root_.Power, root_.Tools.value(g.tool)));
}

} // namespace shell
