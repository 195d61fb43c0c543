/*
 * Turns on-screen shortcut buttons and keyboard keys into presses of the side menu's own entries.
 * Both classes mark the menu open and then press the entry, so Navigation does the actual opening.
 * Both also respect the Shortcuts hold, under which neither may open a panel. The gathering button
 * alone waits before acting, since a second tap changes what it opens.
 */
#include "shell/shortcuts.h"

#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "engine/tab_container.h"
#include "shell/help.h"
#include "shell/locations.h"
#include "shell/navigation.h"

#include <QHash>

namespace shell {

namespace {
// The gathering grounds' tab of the map.
constexpr int kGatheringTab = 2;

// The button of that name on the main screen, made when the scene has none yet.
engine::Button* screenButton(engine::Node* canvas, const char* name, const char* text) {
    const QString n = QString::fromLatin1(name);
    // A button already in the scene keeps its own caption; the text is used only for one made
    // here.
    if (auto* found = canvas->find<engine::Button>(n)) return found;
    auto* b = new engine::Button(n, canvas);
    b->setText(QString::fromLatin1(text));
    return b;
}

bool inDungeon(const QString& location) {
    for (const Place& p : dungeonPlaces())
        if (p.name == location) return true;
    return false;
}
} // namespace

ShortcutButtons::ShortcutButtons(core::GameManager& root, Navigation& nav, engine::Node* canvas)
    : engine::Node(QStringLiteral("ShortcutButtons"), canvas), root_(root), nav_(nav),
      canvas_(canvas) {
    KeyButton = screenButton(canvas, "KeyButton", "Keys");
    BossButton = screenButton(canvas, "BossButton", "Boss");
    CrucibleButtonMS = screenButton(canvas, "CrucibleButtonMS", "Crucible");
    GatheringButton = screenButton(canvas, "GatheringButton", "Gathering");
    GatheringTimer = new engine::Timer(root.loop(), QStringLiteral("Timer"), GatheringButton,
                                       kDoubleTapSeconds, true);
    TownButton = screenButton(canvas, "TownButton", "Town");
    GoldButton = screenButton(canvas, "GoldButton", "Store");
    RitualButton = screenButton(canvas, "RitualButton", "Rituals");
    PetButton = screenButton(canvas, "PetButton", "Pets");
    SteedButton = screenButton(canvas, "SteedButton", "Steeds");
    MapDungeonButton = screenButton(canvas, "MapDungeonButton", "Map");
    // Hidden until the first frame update decides whether each has something to open.
    for (engine::Control* c : {KeyButton, BossButton, CrucibleButtonMS})
        c->hide();

    // The list copies the button pointers, so it has to come after all of them are set. A new
    // shortcut belongs here too: the loop below both connects it and puts it under the Shortcuts
    // hold.
    const QList<QPair<engine::Button*, void (ShortcutButtons::*)()>> handlers{
        {KeyButton, &ShortcutButtons::_on_key_button_pressed},
        {BossButton, &ShortcutButtons::_on_boss_button_pressed},
        {CrucibleButtonMS, &ShortcutButtons::_on_crucible_button_ms_pressed},
        {GatheringButton, &ShortcutButtons::_on_gathering_button_pressed},
        {TownButton, &ShortcutButtons::_on_town_button_pressed},
        {GoldButton, &ShortcutButtons::_on_gold_button_pressed},
        {RitualButton, &ShortcutButtons::_on_ritual_button_pressed},
        {PetButton, &ShortcutButtons::_on_pet_button_pressed},
        {SteedButton, &ShortcutButtons::_on_steed_button_pressed},
        {MapDungeonButton, &ShortcutButtons::_on_map_dungeon_button_pressed},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &engine::Button::pressed, this, handler);
        root.holds().attach(core::Held::Shortcuts, button);
    }
    connect(GatheringTimer, &engine::Timer::timeout, this,
            &ShortcutButtons::_on_gathering_timer_timeout);
    // Made after the root, so this runs after its frame update and has the last word on
    // the key button.
    root.loop().onFrame(this, [this](double) { _physics_process(); });
}

void ShortcutButtons::openThrough(engine::Button* entry) {
    // Marked before the press, because the entry acts on the mark while the press runs and so ends
    // with the menu closed.
    nav_.opened = 1;
    entry->press();
}

bool ShortcutButtons::logCollapsed() const {
    // Anywhere but at the collapsed position this is false, which keeps the three changing buttons
    // hidden while the loot log is open or on its way.
    return root_.logButton().position() == Navigation::kLogCollapsed;
}

// Visibility is set afresh each frame, so a show or hide of these three buttons done elsewhere
// lasts only until the next update.
void ShortcutButtons::_physics_process() {
    const bool collapsed = logCollapsed();
    KeyButton->setVisible(collapsed && inDungeon(root_.Location));
    BossButton->setVisible(collapsed && root_.bosses().Spawning != 0);
    // Follows the menu entry's lock: as long as the crucible is disabled there, its shortcut stays
    // away.
    CrucibleButtonMS->setVisible(collapsed && !nav_.CrucibleButton->disabled());
}

void ShortcutButtons::_on_key_button_pressed() {
    // Leads to the store because keys are bought there; WorldMap handles the purchase.
    openThrough(nav_.StoreButton);
}
void ShortcutButtons::_on_boss_button_pressed() {
    openThrough(nav_.BossesButton);
}
void ShortcutButtons::_on_crucible_button_ms_pressed() {
    openThrough(nav_.CrucibleButton);
}
void ShortcutButtons::_on_town_button_pressed() {
    openThrough(nav_.TownButton);
}
void ShortcutButtons::_on_gold_button_pressed() {
    openThrough(nav_.StoreButton);
}
void ShortcutButtons::_on_ritual_button_pressed() {
    openThrough(nav_.RitualButton);
}
void ShortcutButtons::_on_pet_button_pressed() {
    openThrough(nav_.PetsButton);
}
void ShortcutButtons::_on_steed_button_pressed() {
    openThrough(nav_.SteedsButton);
}
void ShortcutButtons::_on_map_dungeon_button_pressed() {
    openThrough(nav_.MapButton);
}

void ShortcutButtons::_on_gathering_button_pressed() {
    // A first tap at 0 s only starts the 0.3 s wait. A second at 0.2 s opens the rituals; with no
    // second tap the timer runs out and the map opens on its gathering tab.
    if (RitualListening == 0) {
        RitualListening = 1;
        GatheringTimer->start();
        return;
    }
    // The second tap within the window: the rituals, and the map stays shut.
    openThrough(nav_.RitualButton);
    RitualListening = 0;
    // Left running, the timer would open the map over the rituals a moment later.
    GatheringTimer->stop();
}

void ShortcutButtons::_on_gathering_timer_timeout() {
    // A tap taken just before the shortcuts were held (the ascension's freeze) opens nothing.
    if (root_.holds().isHeld(core::Held::Shortcuts)) {
        // Cleared on this path as well, or the first tap after the hold ends would be taken for a
        // second one and open the rituals.
        RitualListening = 0;
        return;
    }
    nav_.opened = 1;
    // The tab is chosen before the press so that the map comes in already showing the gathering
    // grounds. The map and its LocationContainer must exist by now.
    canvas_->require<engine::TabContainer>(QStringLiteral("Map/LocationContainer"))
        ->setCurrentTab(kGatheringTab);
    nav_.MapButton->press();
    RitualListening = 0;
}

KeyHandler::KeyHandler(core::GameManager& root, Navigation& nav)
    : engine::Node(QStringLiteral("KeyHandler"), &root), root_(root), nav_(nav) {
    KeyCooldown = new engine::Timer(root.loop(), QStringLiteral("KeyCooldown"), this,
                                    kStartUpSeconds, true, true);
    connect(KeyCooldown, &engine::Timer::timeout, this, &KeyHandler::_on_key_cooldown_timeout);
}

bool KeyHandler::keyDown(int key) {
    // Setup turns 1 when KeyCooldown runs out, so keys pressed during the first second after the
    // start are dropped, not queued.
    if (Setup != 1 || root_.platform().osName() == u"Android") return false;
    // The keys go with the on-screen shortcuts: while those are held, no key opens anything.
    if (root_.holds().isHeld(core::Held::Shortcuts)) return false;
    struct Shortcut {
        engine::Button* entry;
        bool lockable;
    };
    // Built anew for each key from the menu's current entries. A lockable entry is one whose
    // disabled state is checked below; the others are pressed without that check.
    const QHash<int, Shortcut> shortcuts{
        {Qt::Key_M, {nav_.MapButton, false}},     {Qt::Key_B, {nav_.BossesButton, false}},
        {Qt::Key_T, {nav_.TownButton, false}},    {Qt::Key_S, {nav_.StoreButton, false}},
        {Qt::Key_R, {nav_.RitualButton, false}},  {Qt::Key_A, {nav_.AlchemyButton, true}},
        {Qt::Key_P, {nav_.PetsButton, true}},     {Qt::Key_C, {nav_.CharmButton, true}},
        {Qt::Key_E, {nav_.SteedsButton, true}},   {Qt::Key_O, {nav_.BonesButton, true}},
        {Qt::Key_U, {nav_.CrucibleButton, true}}, {Qt::Key_W, {nav_.SeasonalButton, false}},
        {Qt::Key_Q, {nav_.QuestsButton, false}},  {Qt::Key_Escape, {nav_.GrindButton, false}},
    };
    // Escape sends every panel out, and a help window open over one goes with it, dismissed
    // as a tap on it would be; left up, it would stand over the bare grind screen.
    if (key == Qt::Key_Escape) {
        // Only dismisses the help window. The key then goes on to the table, where Escape presses
        // the grind entry, so one press does both.
        auto* help = root_.canvas()->find<HelpWindow>(QStringLiteral("HelpWindow"));
        if (help && help->visible()) help->press();
    }
    // Answered ahead of the table because the entries there are pressed with the menu marked open,
    // while this one needs the mark untouched.
    if (key == Qt::Key_Space) {
        // The menu button flips the menu as it stands.
        nav_.MenuButton->press();
        return true;
    }
    const auto found = shortcuts.constFind(key);
    if (found == shortcuts.constEnd()) return false;
    // With alchemy still locked, A ends here and returns false, leaving both the menu mark and the
    // panels as they were.
    if (found->lockable && found->entry->disabled()) return false;
    nav_.opened = 1;
    found->entry->press();
    return true;
}

} // namespace shell
