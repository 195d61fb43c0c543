#pragma once

#include "engine/button.h"
#include "engine/control.h"
#include "engine/rich_label.h"

#include <QList>
#include <QPointer>

namespace core {
class GameManager;
}
namespace economy {
class Store;
}

namespace shell {

class WorldMap;
class ShortcutButtons;
struct Ground;

// The side menu "Canvas/Navigation": opens and closes the menu, locks each entry by the
// player's progress, slides panels in and out, expands and collapses the loot log, returns
// to the grind screen, and carries the region purchases and the gathering grounds.
class Navigation : public engine::Control {
    Q_OBJECT
public:
    // Where the three groups of entries stand with the menu closed and open.
    static inline const QPointF kLeftClosed{-370, 80};
    static inline const QPointF kLeftOpen{-18, 80};
    static inline const QPointF kLeft2Closed{730, 80};
    static inline const QPointF kLeft2Open{360, 80};
    static inline const QPointF kRightClosed{-1, 1464};
    static inline const QPointF kRightOpen{-8, 929};
    // A panel open, closed, and parked at the start.
    static inline const QPointF kPanelOpen{0, 180};
    static inline const QPointF kPanelClosed{782, 180};
    static inline const QPointF kParked{1180, 188};
    // The loot log collapsed and expanded.
    static inline const QPointF kLogCollapsed{280, 960};
    static inline const QPointF kLogExpanded{280, 135};
    static inline const QSizeF kLogSmall{720, 125};
    static inline const QSizeF kLogLarge{720, 950};

    Navigation(core::GameManager& root, engine::Node* parent);

    qint64 opened = 0;
    QPointer<engine::Control> OpenMenu;
    QList<engine::Control*> MenuList;
    QList<engine::Control*> Banners;

    engine::Button* MenuButton;
    engine::Control* VboxLeft;
    engine::Button* MapButton;
    engine::Button* TownButton;
    engine::Button* RitualButton;
    engine::Button* PetsButton;
    engine::Button* SteedsButton;
    engine::Button* CrucibleButton;
    engine::Button* QuestsButton;
    engine::Control* VboxLeft2;
    engine::Button* StoreButton;
    engine::Button* BossesButton;
    engine::Button* AlchemyButton;
    engine::Button* CharmButton;
    engine::Button* BonesButton;
    engine::Button* SeasonalButton;
    engine::Button* DungeonsButton;
    engine::Button* GatheringButton;
    engine::Control* VboxRight;
    engine::Button* SaveButton;
    engine::Button* SettingsButton;
    engine::Button* ProfileButton;
    engine::Button* LeaderboardButton;
    engine::Button* PetArenaButton;
    engine::Button* ChangelogButton;
    engine::Button* DonateButton;
    engine::Button* CommunityButton;
    engine::Button* GrindButton;
    engine::Button* DebugButton;
    engine::Control* DebugMenu;
    engine::Button* CloseAllMenus;
    engine::Button* CloseAllMenus2;
    engine::Button* Button12;
    engine::Control* Changelog;
    engine::Button* DogButton;

    // Flips the menu, after refreshing the Pets, Steeds, Alchemy and Bones locks.
    void toggle_menu();
    // Slides `NewMenu` in and the panel open before it out.
    void SwitchMenus(engine::Control* NewMenu);
    // Expands a collapsed loot log or collapses an expanded one.
    void toggle_log();

    // The fixed-rate update: the leaderboard banners and the Dungeons lock.
    void _physics_process();

    void _on_menu_button_pressed();
    void _on_grind_button_pressed();
    void _on_log_button_pressed() { toggle_log(); }
    void _on_toggle_button_pressed();
    // The loot log's pointer input: a left double click presses the log button.
    struct PointerInput {
        bool doubleClick = false;
        bool mouseLeft = false;
    };
    void _on_loot_log_gui_input(const PointerInput& event);
    Q_INVOKABLE void lootLogDoubleClicked() { _on_loot_log_gui_input({true, true}); }

    // Openers of the entries: each prepares its panel where the panel does not do so itself,
    // then runs the opening steps.
    void _on_map_button_pressed();
    void _on_town_button_pressed();
    void _on_ritual_button_pressed();
    void _on_pets_button_pressed();
    void _on_steeds_button_pressed();
    void _on_crucible_button_pressed();
    void _on_quests_button_pressed();
    void _on_store_button_pressed();
    void _on_bosses_button_pressed();
    void _on_alchemy_button_pressed();
    void _on_charm_button_pressed();
    void _on_bones_button_pressed();
    void _on_seasonal_button_pressed();
    void _on_dungeons_button_pressed();
    void _on_settings_button_pressed();
    void _on_profile_button_pressed();
    void _on_leaderboard_button_pressed();
    void _on_pet_arena_pressed();
    void _on_dog_button_pressed();
    void _on_gathering_button_pressed();
    // Pressed inside a panel: the menu is left as it is.
    void _on_open_defence_pressed();
    void _on_siege_banner_button_pressed();
    void _on_return_button_pressed();
    // Pressed on the map: neither the menu nor the loot log changes.
    void _on_buy_keys_button_pressed();

    // The three links open in the system browser and leave the menu open.
    void _on_changelog_button_pressed();
    void _on_donate_button_pressed();
    void _on_community_button_pressed();
    // Shows or hides the developer menu, then flips the menu.
    void _on_debug_button_pressed();
    // The close of the welcome-back panel: the Celestial hint, or one chance to start it.
    void _on_button_pressed();
    // Slides the auto-grinder settings away when they are up, and up from anywhere else.
    void _on_auto_grinder_settings_pressed();

    // Region purchases of the store.
    void _on_forest_button_pressed() { buyRegion(QStringLiteral("Forest")); }
    void _on_lake_button_pressed() { buyRegion(QStringLiteral("Lake")); }
    void _on_desert_button_pressed() { buyRegion(QStringLiteral("Desert")); }
    void _on_fire_button_pressed() { buyRegion(QStringLiteral("Volcano")); }
    void _on_void_button_pressed() { buyRegion(QStringLiteral("Void")); }

    // Arrivals at the gathering grounds.
    void _on_woodlands_button_pressed() { arriveAt(QStringLiteral("Woodlands")); }
    void _on_quarry_button_pressed() { arriveAt(QStringLiteral("Quarry")); }
    void _on_meadows_button_pressed() { arriveAt(QStringLiteral("Meadows")); }
    void _on_mana_fields_button_pressed() { arriveAt(QStringLiteral("Mana Fields")); }
    void _on_graveyard_button_pressed() { arriveAt(QStringLiteral("Maelstrom")); }

signals:
    // A panel slid in or every panel slid out: a text field of the panel left behind gives
    // the keyboard back to the main screen.
    void panelsMoved();

public:
    // The opening steps every entry runs: collapse an expanded log, close the menu, switch.
    void openPanel(engine::Control* panel, bool closeMenu = true, bool collapseLog = true);
    engine::Control* panel(const QString& name) const;

private:
    void buildEntries();
    // The menu's entries and the loot log's buttons join the holds of the root.
    void attachHolds();
    void wireEntries();
    void wireOpeners();
    void wireWelcomeBack();
    void openLink(const QString& url);
    void petsPreparation();
    void petsTabRule();
    void steedsPreparation();
    void settingsPreparation();
    void wheelPreparation();
    void leaderboardPreparation();
    void profilePreparation();
    void wireStoreAndMap();
    void buildGroundButtons();
    void refreshLocks();
    void mapPreparation();
    void storePreparation();
    void buyRegion(const QString& region);
    void arriveAt(const QString& ground);
    void setShortcutsVisible(bool visible);

    core::GameManager& root_;
    engine::Node* canvas_;
    // Looked up once: the menu reaches them at every press.
    engine::Button& logButton_;
    engine::Button* toggleButton_ = nullptr;
    economy::Store* store_ = nullptr;
    WorldMap* map_ = nullptr;
    bool welcomeBackWired_ = false;
    ShortcutButtons* shortcuts_ = nullptr;
};

} // namespace shell
