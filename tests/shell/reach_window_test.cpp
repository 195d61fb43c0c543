// Through the real window: every button of a scene that has a handler, and every text field,
// comes into a player's sight on a walk that starts where the scene starts and presses
// through the views as a player does; and the panels of the layout open, show and close the
// way a player's clicks reach them.
#include "account/account_services.h"
#include "account/local_server.h"
#include "account/login_handler.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_manager.h"
#include "account/save_record.h"
#include "app/aspect_window.h"
#include "challenges/bosses.h"
#include "challenges/crucible.h"
#include "core/game_manager.h"
#include "economy/ending.h"
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/line_edit.h"
#include "engine/rich_label.h"
#include "events/random_event.h"
#include "shell/dev_menu.h"
#include "shell/navigation.h"
#include "shell/settings.h"
#include "shell/shortcuts.h"
#include "sight.h"
#include "window_fixture.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSet>
#include <QStyleHints>
#include <functional>

namespace {

const QPointF kOpen{0, 180};
const QPointF kClosed{782, 180};

// Buttons with a handler, check boxes and text fields of the main scene that the walk of an
// ordinary player on a desktop does not meet, each with its reason.
const std::vector<std::pair<const char*, const char*>> kUnreachable = {
    // The vibration switches show only on a phone: the settings' opener shows their section
    // there and nowhere else.
    {"Canvas/Settings/VibContainer/GearUpgradeVib", "phone only: the vibration section"},
    {"Canvas/Settings/VibContainer/PetVib", "phone only: the vibration section"},
    {"Canvas/Settings/VibContainer/RitualVib", "phone only: the vibration section"},
    {"Canvas/Settings/VibContainer/BossVib", "phone only: the vibration section"},
    {"Canvas/Settings/VibContainer/BonesVib", "phone only: the vibration section"},
    {"Canvas/Settings/VibContainer/RandomEventVib", "phone only: the vibration section"},
    {"Canvas/Store/Buykey5",
     "the five-key amount: it starts hidden and the store's opener shows every other amount"},
    {"Canvas/UsernameWindow/Button", "the player-name window: no code of the game opens it"},
    {"Canvas/UsernameWindow/LineEdit", "its text field, on that window"},
    {"Canvas/ingamepoll/PetBattles", "the feature poll: no code opens it, the layout hides it"},
    {"Canvas/ingamepoll/RaidBosses", "the feature poll's second choice"},
    {"Canvas/ingamepoll/Professions", "the feature poll's third choice"},
    {"Canvas/ingamepoll/InfoPanel/VoteButton", "the feature poll's vote"},
    {"Canvas/EndingButton", "the ending: the crucible presses it, no view shows it"},
    {"Canvas/LogButton", "the loot log's holder: its toggle and the log's double tap press it"},
    {"Canvas/Navigation/DebugButton",
     "the developer entry: only a developer build's developer sees it (the developer's walk)"},
    // Reached by a walk of its own.
    {"Canvas/GrindBox/SkipEndingButton",
     "the ending's skip: only a player who has done everything ascends into it (the ending's "
     "walk)"},
};

// Whether anything listens to a signal of `o` (QObject keeps the test to itself).
struct Listened : QObject {
    static bool to(const QObject* o, const QMetaMethod& signal) {
        return (o->*(&Listened::isSignalConnected))(signal);
    }
};

bool hasHandler(const engine::Button* b) {
    static const QMetaMethod pressed = QMetaMethod::fromSignal(&engine::Button::pressed);
    static const QMetaMethod toggled = QMetaMethod::fromSignal(&engine::Button::toggled);
    static const QMetaMethod picked = QMetaMethod::fromSignal(&shell::OptionButton::itemSelected);
    return Listened::to(b, pressed) || Listened::to(b, toggled) ||
           (qobject_cast<const shell::OptionButton*>(b) && Listened::to(b, picked));
}

// A walk's route (Walk::walk).
using Route = std::vector<const char*>;

bool isA(const QObject* o, const char* qmlType) {
    return QByteArray(o->metaObject()->className()).startsWith(qmlType);
}

// A scene in the real window and a player's walk through it: what the walk has seen is
// every model that a view lets the player press (a button's `target`, a switch's `box`)
// and that came into sight on the way.
class Walk : public testing_support::WindowFixture {
protected:
    void open(const char* scene) {
        showStartedScene(QString::fromLatin1(scene));
        sight = std::make_unique<testing_support::Sight>(*window);
        // The main screen sees every press first and lets it through.
        if (QQuickItem* screen = window->findChild<QQuickItem*>("canvas"))
            for (QQuickItem* view : screen->childItems())
                for (QQuickItem* top : view->childItems())
                    for (QQuickItem* child : top->childItems())
                        if (isA(child, "QQuickMouseArea") && child->width() == top->width() &&
                            child->height() == top->height())
                            sight->letsPressesThrough(child);
        look();
    }

    engine::Node& root() { return sceneRoot(); }
    // Whether the element at `at` below the root is on show (its model says so).
    bool shows(const QString& at) {
        auto* element = root().find<engine::Control>(at);
        return element && element->visible();
    }
    QString path(const QObject* o) {
        QStringList names;
        for (; o && o != &root(); o = o->parent())
            names.prepend(o->objectName());
        return names.join(u'/');
    }

    static QObject* modelOf(const QQuickItem* item) {
        for (const char* name : {"target", "box"})
            if (QObject* m = item->property(name).value<QObject*>()) return m;
        return nullptr;
    }

    // What the last frames changed reaches the views as a player would see it drawn: rows and
    // grids place their items only when the window draws, so it draws now; and the delegates
    // that a repeater replaced are gone.
    void settle() {
        window->grabWindow();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Everything the player sees now, the lists scrolled through their length.
    void look() {
        settle();
        lookAt(window->contentItem());
        QList<QQuickItem*> lists;
        collectLists(window->contentItem(), lists);
        for (QQuickItem* list : lists) {
            const qreal was = list->property("contentY").toReal();
            const qreal end = list->property("contentHeight").toReal() - list->height();
            for (qreal y = 0; y < end + list->height() / 2; y += list->height() / 2) {
                list->setProperty("contentY", std::min(y, std::max<qreal>(end, 0)));
                QCoreApplication::processEvents();
                lookAt(list);
            }
            list->setProperty("contentY", was);
        }
    }
    void lookAt(QQuickItem* item) {
        if (seenRoot != &root()) {
            seenRoot = &root();
            seenModels.clear();
        }
        if (!item->isVisible()) return;
        if (QObject* m = modelOf(item))
            if (!seenModels.contains(m) && sight->pressPoint(item)) {
                seenModels.insert(m);
                seen.insert(path(m));
            }
        for (QQuickItem* child : item->childItems())
            lookAt(child);
    }
    void collectLists(QQuickItem* item, QList<QQuickItem*>& into) {
        if (!item->isVisible()) return;
        if (item->inherits("QQuickFlickable") &&
            item->property("contentHeight").toReal() > item->height() + 1)
            into << item;
        for (QQuickItem* child : item->childItems())
            collectLists(child, into);
    }

    // The item where the player presses the model now, if any.
    QQuickItem* pressable(QObject* model, QQuickItem* below = nullptr) const {
        for (QQuickItem* item : (below ? below : window->contentItem())->childItems()) {
            if (!item->isVisible()) continue;
            if (modelOf(item) == model && sight->pressPoint(item)) return item;
            if (QQuickItem* found = pressable(model, item)) return found;
        }
        return nullptr;
    }
    // The player presses the element at `at` (below the scene's root) where it shows, and
    // looks at what comes.
    bool press(const QString& at) {
        settle();
        QObject* model = root().find(at);
        QQuickItem* item = model ? pressable(model) : nullptr;
        if (!item) {
            ADD_FAILURE() << "the walk finds nothing to press for " << at.toStdString() << " after "
                          << last.toStdString();
            return false;
        }
        last = at;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          sight->pressPoint(item)->toPoint());
        frames(12);
        look();
        return true;
    }
    // The player taps the text field at `at` and types `text` into it.
    bool type(const QString& at, const QString& text) {
        if (!press(at)) return false;
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        frames(2);
        return true;
    }
    // A caption the player taps, such as a tab's title.
    bool tap(const QString& caption) {
        settle();
        QQuickItem* text = captioned(caption, window->contentItem());
        if (!text) {
            ADD_FAILURE() << "the walk sees no caption " << caption.toStdString();
            return false;
        }
        tapAt(text->mapToScene(QPointF(text->width() / 2, text->height() / 2)));
        look();
        return true;
    }
    // A caption in sight: a press on it lands on the box that holds it.
    QQuickItem* captioned(const QString& caption, QQuickItem* below) {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (isA(item, "QQuickText") && item->property("text").toString() == caption) {
                const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                for (QQuickItem* hit = sight->pressedAt(window->contentItem(), at); hit;
                     hit = hit->parentItem())
                    if (hit == item->parentItem()) return item;
            }
            if (QQuickItem* found = captioned(caption, item)) return found;
        }
        return nullptr;
    }

    // A route of presses: an element's path below the root, "tab:" and a caption the player
    // taps, "type:" a text field's path, "=" and what the player types, "wait:" seconds of
    // play, "until:" a button's path to play on until it can be pressed, or "clock:" seconds
    // the clock moves on (a spawn's wait).
    void walk(const std::vector<const char*>& route) {
        for (const char* step : route) {
            const QString s = QString::fromUtf8(step);
            if (s.startsWith(u"clock:")) {
                clock.advance(s.mid(6).toInt());
                frames(2);
                look();
            } else if (s.startsWith(u"until:")) {
                // Play on, a second at a time for up to five minutes, until the element shows
                // and takes presses.
                const auto ready = [this, at = s.mid(6)] {
                    auto* b = root().find<engine::Button>(at);
                    settle();
                    return b && !b->disabled() && pressable(b);
                };
                for (int t = 0; t < 300 && !ready(); ++t)
                    frames(engine::FrameLoop::kRate);
                look();
            } else if (s.startsWith(u"wait:")) {
                frames(s.mid(5).toInt() * engine::FrameLoop::kRate);
                look();
            } else if (s.startsWith(u"tab:")) {
                tap(s.mid(4));
            } else if (s.startsWith(u"type:")) {
                const qsizetype eq = s.indexOf(u'=');
                type(s.mid(5, eq - 5), s.mid(eq + 1));
            } else {
                if (s.startsWith(u"Canvas/Navigation/Vbox")) press("Canvas/Navigation/MenuButton");
                press(s);
            }
        }
    }

    // Every button with a handler, every check box and every text field below the root that the
    // walk has not seen, apart from the exceptions; an exception the walk saw, or one that names no
    // such element, fails too.
    QStringList unseen(const std::vector<std::pair<const char*, const char*>>& exceptions) {
        QSet<QString> excepted;
        for (const auto& [at, why] : exceptions)
            excepted.insert(QString::fromLatin1(at));
        QSet<QString> consulted;
        QStringList missing;
        const auto check = [&](QObject* element) {
            const QString at = path(element);
            if (excepted.contains(at)) {
                consulted.insert(at);
                EXPECT_FALSE(seen.contains(at)) << at.toStdString() << " is seen after all";
            } else if (!seen.contains(at)) {
                missing << at;
            }
        };
        // A check box counts also without a handler: the game reads its tick.
        for (engine::Button* b : root().findChildren<engine::Button*>())
            if (hasHandler(b) || qobject_cast<engine::CheckBox*>(b)) check(b);
        for (engine::LineEdit* field : root().findChildren<engine::LineEdit*>())
            check(field);
        for (const QString& at : excepted - consulted)
            ADD_FAILURE() << "the exception " << at.toStdString()
                          << " names no button with a handler, check box or text field";
        return missing;
    }

    std::unique_ptr<testing_support::Sight> sight;
    // By path: a reload of the scene (the ascension) makes its elements afresh.
    QSet<QString> seen;
    QSet<QObject*> seenModels;
    QObject* seenRoot = nullptr;
    QString last; // the walk's last press, for its failures
};

class MainWalk : public Walk {
protected:
    // A player signs in with `record` as the login screen leaves it: an account on the
    // window's local server, the world record it fetched, and the account's save.
    void signIn(QJsonObject record) {
        account::AccountServices& accounts = host.accounts();
        const QString name = QStringLiteral("Walker");
        const QString token = account::playerToken(QStringLiteral("pw"));
        account::RequestChannel channel(accounts.server(), QStringLiteral("SignUp"),
                                        QStringLiteral("addPlayer"), nullptr);
        bool added = false;
        QObject::connect(&channel, &account::RequestChannel::completed,
                         [&](bool ok) { added = ok; });
        ASSERT_TRUE(channel.send(
            {{"playerName", name}, {"playerToken", token}, {"playerEmail", QStringLiteral("1")}}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return added; }, 10000)) << "the account is made";
        account::SaveManager& saves = accounts.saveManager();
        saves.Username = name;
        saves.Password = token;
        saves.ServerTime =
            QJsonObject{{QStringLiteral("preferredVersion"), QStringLiteral("Release 1.61")}};
        record[QStringLiteral("Username")] = name;
        saves.FetchedData = record;
        open("main");
    }

    core::GameManager& game() { return *qobject_cast<core::GameManager*>(&root()); }
    shell::Navigation& nav() { return *root().find<shell::Navigation>("Canvas/Navigation"); }

    // Back on the grind screen, by the menu's grind entry.
    void home() {
        if (shows("Canvas/HelpWindow")) press("Canvas/HelpWindow");
        if (nav().opened == 0) press("Canvas/Navigation/MenuButton");
        press("Canvas/Navigation/GrindButton");
        // The favourites' quick menu, if the walk left it open over the screen's right edge.
        if (root().find<engine::Button>("Canvas/PetQuickMenu/Button")->text() == u">")
            press("Canvas/PetQuickMenu/Button");
    }
    // Every help topic in sight is read and tapped away.
    void readHelp() {
        QList<QObject*> helps;
        collectHelp(window->contentItem(), helps);
        for (QObject* help : helps) {
            if (!press(path(help))) continue;
            press("Canvas/HelpWindow");
        }
    }
    void collectHelp(QQuickItem* item, QList<QObject*>& into) {
        if (!item->isVisible()) return;
        if (isA(item, "HelpButton_QMLTYPE") && sight->pressPoint(item)) into << modelOf(item);
        for (QQuickItem* child : item->childItems())
            collectHelp(child, into);
    }
};

} // namespace

TEST_F(MainWalk, EveryButtonWithAHandlerAndEveryFieldComesIntoSightOnAPlayersWalk) {
    // A player far into the game signs in: every place open and Immaculate gear, keys,
    // steeds, charms, every pet and title, and the crucible's demands met.
    QJsonObject record = account::newPlayerRecord();
    for (const char* flag :
         {"Hills",      "Forest",    "Lake",           "Desert",       "Volcano",
          "Void",       "OmenMount", "CelestialMount", "RadiantMount", "BeastialMount",
          "Timberwolf", "Treant",    "Toad",           "Scorpion",     "FlamingCorgi",
          "ArcaneWisp", "Beaver",    "RockGolem",      "Squirrel",     "ManaSprite",
          "Stranger",   "Imp",       "EnchantedBook",  "Phoenix",      "IceRavager",
          "BaneBeetle", "TheLast",   "JackLantern",    "Krampus",      "Bunny",
          "RaidLeader", "Unicorn",   "Dragon",         "Goblin",       "RockhopperPenguin",
          "Leprechaun", "Warbler",   "Chronos",        "Terrorpede",   "GigaSnail",
          "Minotaur"})
        record[QLatin1String(flag)] = 1;
    for (const char* slot : {"Helmet", "Chest", "Legs", "Gloves", "Boots", "Cape", "Necklace",
                             "Ring", "Sword", "Shield"})
        record[QLatin1String(slot)] = 16777216;
    for (const char* amount : {"Gold", "Wood", "Ore", "Herbs", "Mana"})
        record[QLatin1String(amount)] = 1e12;
    record[QStringLiteral("GoldCharms")] = 10;
    record[QStringLiteral("DeificCount")] = 9;
    record[QStringLiteral("TowerKeys")] = 12;
    record[QStringLiteral("WhichDemand")] = challenges::Crucible::kAscendDemand;
    QJsonObject titles = record[QStringLiteral("Titles")].toObject();
    for (const QString& title : titles.keys())
        titles[title] = 1;
    record[QStringLiteral("Titles")] = titles;
    // Saved an hour ago.
    record[QStringLiteral("TimeSince")] = double(clock.unixTime() - 3600);
    ASSERT_NO_FATAL_FAILURE(signIn(record));
    // What the town made while the player was away, and away with it.
    press("Canvas/WelcomeBack/Button");

    // Every entry of the menu, and what its panel shows.
    QStringList entries;
    for (const char* group : {"VboxLeft", "VboxLeft2", "VboxRight"})
        for (auto* b : root()
                           .find(QStringLiteral("Canvas/Navigation/") + group)
                           ->findChildren<engine::Button*>(Qt::FindDirectChildrenOnly))
            entries << path(b);
    for (const QString& entry : entries) {
        if (entry.endsWith(u"ProfileButton")) continue; // its log-out comes last
        press("Canvas/Navigation/MenuButton");
        press(entry);
        readHelp();
        home();
    }

    // What the panels open from within.
    const Route routes[] = {
        {"Canvas/Navigation/VboxLeft/TownButton", "type:Canvas/Town/NameTown/LineEdit=Oakby",
         "Canvas/Town/NameTown/Button", "Canvas/Town/OpenDefence", "Canvas/Defence/ReturnButton",
         "Canvas/Town/SiegeBanner", "Canvas/Defence/CloseButton"},
        {"Canvas/Navigation/VboxLeft/MapButton", "tab:Gathering", "tab:High Tier",
         "Canvas/Map/LocationContainer/High Tier/TowerMapButton"},
        {"Canvas/Navigation/VboxRight/SettingsButton", "Canvas/Settings/LootLogSettings",
         "Canvas/Settings/LootLogFiltering/Close", "Canvas/Settings/Button"},
        {"Canvas/Navigation/VboxLeft2/CharmButton", "Canvas/Charms/CharmInfoButton2",
         "Canvas/Charms/CharmInfo/CharmInfoGoAway"},
        {"Canvas/Navigation/VboxLeft/CrucibleButton", "Canvas/Crucible/AscendButton",
         "Canvas/Crucible/AscendConfirm/NoAscend"},
        {"Canvas/Navigation/VboxLeft/RitualButton", "Canvas/Rituals/TerraButton",
         "Canvas/Rituals/GoldRitualButton"},
        {"until:Canvas/RitualSigil/CollectSigil", "Canvas/RitualSigil/CollectSigil"},
        {"Canvas/Navigation/VboxLeft2/BonesButton", "Canvas/Bones/BonesGame/BuyIn/Button4",
         "Canvas/Bones/BonesGame/BuyIn/Button"},
        {"Canvas/Navigation/VboxLeft2/BossesButton", "Canvas/Bosses/BossList/RatKingButton",
         "Canvas/Bosses/BossSpawner/CancelSpawn", "Canvas/Bosses/BossList/RatKingButton",
         "clock:100000", "Canvas/Bosses/FaceBoss", "wait:5"},
        {"Canvas/Navigation/VboxRight/PetArenaButton", "Canvas/BattleArena/Button3",
         "Canvas/BattleArena/EditTeam/Humanoid", "Canvas/BattleArena/EditTeam/Magical",
         "Canvas/BattleArena/EditTeam/Fables", "Canvas/BattleArena/EditTeam/Animals",
         "Canvas/BattleArena/EditTeam/BattlePetContainer/Timberwolf",
         "Canvas/BattleArena/EditTeam/PreviewPet/BackButton",
         "Canvas/BattleArena/EditTeam/SaveClose"},
        {"Canvas/Navigation/VboxLeft2/SeasonalButton", "Canvas/TheWheel/SwitchWheelButton",
         "Canvas/TheWheel/WheelBuy/RegularUnlock",
         "Canvas/TheWheel/WheelBuy/UnlockDialog/DenyButton"},
        {"Canvas/Navigation/VboxLeft/PetsButton",
         "tab:Map",
         "Canvas/Pets/QuestContainer2/Map/TimberwolfButton",
         "tab:Misc",
         "tab:Dungeon",
         "tab:Ascension",
         "tab:Event",
         "Canvas/Pets/InfoButton",
         "Canvas/Pets/PetDescription/CloseDescrip",
         "Canvas/Pets/FavButton",
         "Canvas/Pets/FavouritePets/EditFavs",
         "Canvas/Pets/FavouritePets/EditFavourites/Slot1",
         "Canvas/Pets/FavouritePets/EditFavourites/Timberwolf",
         "Canvas/Pets/FavouritePets/EditFavourites/Slot2",
         "Canvas/Pets/FavouritePets/EditFavourites/Treant",
         "Canvas/Pets/FavouritePets/EditFavourites/Slot3",
         "Canvas/Pets/FavouritePets/EditFavourites/Toad",
         "Canvas/Pets/FavouritePets/EditFavourites/Slot4",
         "Canvas/Pets/FavouritePets/EditFavourites/Scorpion",
         "Canvas/Pets/FavouritePets/EditFavourites/Slot5",
         "Canvas/Pets/FavouritePets/EditFavourites/MagmaCorgi",
         "Canvas/Pets/FavouritePets/EditFavourites/FinishEditing",
         "Canvas/Pets/FavouritePets/CloseFavs"},
        {"Canvas/PetQuickMenu/Button", "Canvas/PetQuickMenu/Button"},
        {"Canvas/Navigation/VboxLeft/SteedsButton", "Canvas/Steeds/GridContainer/OmenSteedButton"},
        {"Canvas/SteedIcon/Button"},
        {"Canvas/GrindBox/AutoGrinderSettings", "Canvas/AutoGrinder/Close"},
        {"Canvas/Navigation/VboxRight/ProfileButton",
         "Canvas/Profile/ChangeTitleBox/ChangeTitleButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/TitleList/Buttons/NextButton",
         "Canvas/Profile/ChangePasswordBox/ChangePasswordButton",
         "Canvas/Profile/ChangeUsernameButton", "Canvas/Profile/ConfirmDetailChange/UsernameButton",
         "Canvas/Profile/ConfirmDetailChange/PasswordButton",
         "Canvas/Profile/ConfirmDetailChange/Cancel"},
    };
    for (const Route& route : routes) {
        walk(route);
        home();
    }

    // A game of bones played until the dice end it: the way back to the buy-in.
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/VboxLeft2/BonesButton");
    const QString bones = QStringLiteral("Canvas/Bones/BonesGame/Game/");
    for (int roll = 0; roll < 40 && !pressable(root().find(bones + "EndGameButton")); ++roll) {
        walk({"until:Canvas/Bones/BonesGame/Game/RollAgainButton"});
        if (!pressable(root().find(bones + "EndGameButton"))) press(bones + "RollAgainButton");
        frames(3 * engine::FrameLoop::kRate);
        settle();
    }
    press(bones + "EndGameButton");
    home();

    // What the game brings up by itself: a random event when its timer runs out.
    root().find<events::RandomEvent>("Canvas/RandomEvent")->_on_random_event_timer_timeout();
    frames(12);
    look();
    press("Canvas/RandomEvent/Button");
    press("Canvas/RandomEvent/Option1");

    // The server asks for a newer game than the one the player signed in with: the next
    // version check, five minutes on, brings up the update window.
    host.accounts().saveManager().ServerTime =
        QJsonObject{{QStringLiteral("preferredVersion"), QStringLiteral("Release 1.60")}};
    for (int s = 0; s < 300; ++s) {
        loop.advance(engine::FrameLoop::kRate);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 300 && !shows("Canvas/UpdateWindow"); ++i) {
        QTest::qWait(5);
        frames(1);
    }
    look();
    frames(6 * engine::FrameLoop::kRate);
    press("Canvas/UpdateWindow/UpdateButton2");

    // Every pet as a favourite, five at a time: the favourites list shows the chosen ones.
    const char* pets[] = {"Timberwolf", "Treant",   "Toad",       "Scorpion", "MagmaCorgi",
                          "Wisp",       "Imp",      "Book",       "Phoenix",  "IceRavager",
                          "Beetle",     "Last",     "Beaver",     "Golem",    "Squirrel",
                          "Sprite",     "Penguin",  "Leprechaun", "Goblin",   "Dragon",
                          "Bunny",      "Unicorn",  "Raidleader", "Pumpkin",  "Krampus",
                          "ChronosU",   "WarblerU", "StrangerU"};
    const QString favourites = QStringLiteral("Canvas/Pets/FavouritePets/");
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/VboxLeft/PetsButton");
    for (size_t first = 0; first < std::size(pets); first += 5) {
        press("Canvas/Pets/FavButton");
        press(favourites + "EditFavs");
        for (size_t i = first; i < std::min(first + 5, std::size(pets)); ++i) {
            press(favourites + "EditFavourites/Slot" + QString::number(i - first + 1));
            press(favourites + "EditFavourites/" + QLatin1String(pets[i]));
        }
        press(favourites + "EditFavourites/FinishEditing");
        press(favourites + "CloseFavs");
    }
    home();

    // The wandering pet comes to a menu opened with the Timberwolf out (one chance in 100),
    // and leads to its panel.
    game().ActivePet = QStringLiteral("Timberwolf");
    rng.expect(0, 99, 0);
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/DogButton");
    press("Canvas/PetDogs/CloseButton");
    home();

    // Last, a log-out while the server cannot be reached, after a grind that the last save
    // does not hold: the save before it fails, and the game asks whether to leave all the
    // same.
    const_cast<account::LocalServer&>(host.accounts().localServer()).stop();
    press("Canvas/GrindBox/GrindButton");
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/VboxRight/ProfileButton");
    press("Canvas/Profile/LogoutButton");
    for (int i = 0; i < 300 && !shows("Canvas/Profile/LogoutConfirm"); ++i) {
        QTest::qWait(5);
        frames(10);
    }
    look();
    press("Canvas/Profile/LogoutConfirm/Stay");
    // And the ascension: its cut-scene, skipped, the gifts it offers, and the retry of its
    // record, which the server does not take either.
    home();
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/VboxLeft/CrucibleButton");
    press("Canvas/Crucible/AscendButton");
    press("Canvas/Crucible/AscendConfirm/YesAscend");
    frames(2 * engine::FrameLoop::kRate);
    look();
    press("Canvas/AscensionCinematic/SkipButton");
    frames(2 * engine::FrameLoop::kRate);
    look();
    press("Canvas/AscensionReward/OfferButton1");
    for (int i = 0; i < 300 && !shows("Canvas/Savefade/Retry"); ++i) {
        QTest::qWait(5);
        frames(2);
    }
    look();

    const QStringList missing = unseen(kUnreachable);
    EXPECT_TRUE(missing.isEmpty()) << "the walk never sees:\n" << missing.join(u'\n').toStdString();
}

namespace {
class MainWindow : public testing_support::WindowFixture {
protected:
    void open(const char* scene) { showStartedScene(QString::fromLatin1(scene)); }
    engine::Node& root() { return sceneRoot(); }
    void clickOn(const QString& path) {
        WindowFixture::clickOn(root().find(path));
        frames(12);
    }
    QString helpTitle() {
        return root().find<engine::RichLabel>("Canvas/HelpWindow/Title")->text();
    }
};
} // namespace

TEST_F(MainWindow, EveryHelpButtonOpensItsTopic) {
    open("shortcuts");
    // A steed and charms, so that their entries open.
    auto& game = *qobject_cast<core::GameManager*>(host.scenes().root());
    game.OmenMount = 1;
    game.GoldCharms = 10;
    frames(1);
    struct Case {
        const char* opener; // a menu entry, or empty when the panel comes with the last one
        const char* button;
        const char* title;
    };
    const Case cases[] = {
        {"Navigation/VboxLeft/PetsButton", "Pets/HelpButton", "Pets"},
        {"Navigation/VboxLeft/MapButton", "Map/HelpButton", "Map"},
        {"Navigation/VboxLeft2/DungeonsButton", "Dungeons/HelpButton", "Dungeons"},
        {"", "Dungeons/DistantHelpButton", "Distant Lands"},
        {"Navigation/VboxLeft/RitualButton", "Rituals/HelpButton", "Rituals"},
        {"Navigation/VboxLeft/TownButton", "Town/HelpButton", "Town"},
        {"Navigation/VboxLeft/CrucibleButton", "Crucible/HelpButton", "Crucible"},
        {"Navigation/VboxLeft2/BossesButton", "Bosses/HelpButton", "Bosses"},
        {"Navigation/VboxLeft2/GatheringButton", "Gathering/HelpButton", "Gathering"},
        {"Navigation/VboxLeft2/AlchemyButton", "Alchemy/HelpButton", "Alchemy"},
        {"Navigation/VboxLeft2/CharmButton", "Charms/HelpButton", "Charms"},
        {"Navigation/VboxLeft/SteedsButton", "Steeds/HelpButton", "Steeds"},
        {"Navigation/VboxLeft2/StoreButton", "Store/HelpButton", "Store"},
        {"Navigation/VboxLeft2/BonesButton", "Bones/HelpButton", "Bones"},
        {"Navigation/VboxLeft2/SeasonalButton", "TheWheel/SeasonalInfo", "The Wheel"},
        {"Navigation/VboxRight/SettingsButton", "Settings/CreditsButton", "Credits"},
        {"Navigation/VboxRight/PetArenaButton", "BattleArena/PetInfo", "Pet Arena"},
        {"Navigation/VboxLeft/QuestsButton", "Quests/Questinfob", "Quests"},
        {"", "Quests/QuestLogs/OmenButton", "The Prophecised Rider"},
        {"", "Quests/QuestLogs/BeastialButton", "The King Of Beasts"},
        {"", "Quests/QuestLogs/CelestialButton", "The Celestial Concordiant"},
        {"", "Quests/QuestLogs/RadiantButton", "The Glimmering"},
    };
    for (const Case& c : cases) {
        if (*c.opener) {
            clickOn("Canvas/Navigation/MenuButton");
            clickOn(QStringLiteral("Canvas/") + c.opener);
        }
        clickOn(QStringLiteral("Canvas/") + c.button);
        EXPECT_TRUE(helpTitle().endsWith(QString::fromLatin1(c.title))) << c.button;
        clickOn("Canvas/HelpWindow");
        EXPECT_FALSE(panel("HelpWindow").visible()) << c.button;
    }
    // The guide, beside the grind entry of the open menu.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxRight/HelpButton");
    EXPECT_TRUE(helpTitle().endsWith("Welcome"));
}

TEST_F(MainWindow, PanelsOfTheLayoutOpenShowAndCloseByClicks) {
    open("shortcuts");
    // A named town: the naming window stays away.
    qobject_cast<core::GameManager*>(host.scenes().root())->TownName = QStringLiteral("Oakby");
    // The defences, from the town and back.
    clickOn("Canvas/TownButton");
    ASSERT_EQ(panel("Town").position(), kOpen);
    clickOn("Canvas/Town/OpenDefence");
    EXPECT_EQ(panel("Defence").position(), kOpen);
    EXPECT_NE(itemFor(root().find("Canvas/Defence/ReturnButton")), nullptr);
    clickOn("Canvas/Defence/ReturnButton");
    EXPECT_EQ(panel("Town").position(), kOpen);
    EXPECT_EQ(panel("Defence").position(), kClosed);
    clickOn("Canvas/Town/SiegeBanner");
    EXPECT_EQ(panel("Defence").position(), kOpen);

    // A panel's shared close button.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxLeft2/AlchemyButton");
    ASSERT_EQ(panel("Alchemy").position(), kOpen);
    clickOn("Canvas/Alchemy/CloseButton");
    EXPECT_EQ(panel("Alchemy").position(), kClosed);
    EXPECT_EQ(nav().opened, 0);

    // The settings' own close.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxRight/SettingsButton");
    ASSERT_EQ(panel("Settings").position(), kOpen);
    clickOn("Canvas/Settings/CloseSettings");
    EXPECT_EQ(panel("Settings").position(), kClosed);
    EXPECT_EQ(nav().opened, 0);

    // The gathering panel from its menu entry, and the auto-grinder's settings from the
    // gear on the grinder and away by their own button.
    clickOn("Canvas/Navigation/MenuButton");
    clickOn("Canvas/Navigation/VboxLeft2/GatheringButton");
    EXPECT_EQ(panel("Gathering").position(), kOpen);
    clickOn("Canvas/Gathering/CloseButton");
    clickOn("Canvas/GrindBox/AutoGrinderSettings");
    EXPECT_EQ(panel("AutoGrinder").position(), kOpen);
    clickOn("Canvas/AutoGrinder/Close");
    EXPECT_EQ(panel("AutoGrinder").position(), QPointF(0, 1400));
}

TEST_F(MainWindow, ALoadedAspectReachesTheWindowAndTheChoice) {
    QJsonObject record = account::newPlayerRecord();
    record[QStringLiteral("Aspect")] = 2;
    // Saved an hour ago.
    record[QStringLiteral("TimeSince")] = double(clock.unixTime() - 3600);
    host.accounts().saveManager().FetchedData = record;
    ASSERT_NE(host.aspect().mode(), 2);
    open("main");
    EXPECT_EQ(host.aspect().mode(), 2);
    EXPECT_EQ(root().find<shell::Settings>("Canvas/Settings")->AspectOption->selected(), 2);
}

TEST_F(MainWindow, ATapOnTheLogTogglesItOnceAndADoubleTapToo) {
    open("shortcuts");
    engine::Control& log = panel("LogButton");
    QQuickItem* toggle = itemFor(root().find("Canvas/LogButton/ToggleButton"));
    ASSERT_NE(toggle, nullptr);
    const auto centre = [toggle] {
        return toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint();
    };
    const int doubleTap = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // One tap: the toggle is pressed once the double-tap time has passed.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre());
    QTest::qWait(doubleTap + 50);
    frames(12);
    EXPECT_EQ(log.position(), shell::Navigation::kLogExpanded);
    // A double tap goes to the log's own input alone: one toggle, not two.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre());
    frames(12);
    QTest::qWait(doubleTap + 50);
    frames(12);
    EXPECT_EQ(log.position(), shell::Navigation::kLogCollapsed);
}

// The login screen from its start: both help screens, both registrations and the login
// form; for an older game, the update; and, with the server gone, the retry of its first
// request.
TEST_F(Walk, EveryButtonAndFieldOfTheLoginScreenComesIntoSightOnAPlayersWalk) {
    open("login");
    const auto contacting = [this] { return shows("ContactingServer"); };
    for (int i = 0; i < 400 && contacting(); ++i)
        QTest::qWait(5);
    ASSERT_FALSE(contacting()) << "the world reply opens sign-in";
    look();

    const Route routes[] = {
        {"LoginWindow/SelectOption/MigrateSave", "LoginWindow/MigratingSave/BackMigrate"},
        {"LoginWindow/SelectOption/WhyAccount", "LoginWindow/MigratingSave/BackMigrate"},
        {"LoginWindow/SelectOption/RegisterButton",
         "type:LoginWindow/Register/RegisterUsername=Walker",
         "type:LoginWindow/Register/RegisterPassword=secret1",
         "type:LoginWindow/Register/ConfirmPassword=secret1", "LoginWindow/Register/BackButton"},
        {"LoginWindow/SelectOption/LoginButton", "type:LoginWindow/Login/Username=Walker",
         "type:LoginWindow/Login/Password=secret1", "LoginWindow/Login/RememberDetails",
         "LoginWindow/Login/RememberDetails2", "LoginWindow/Login/LoginBackButton"},
        {"LoginWindow/SelectOption/RegisterButton2",
         "LoginWindow/AutoRegister/RegisterAccountButton2",
         "LoginWindow/AutoRegister/RegisterAccountButton3", "LoginWindow/AutoRegister/BackButton"},
    };
    for (const Route& route : routes)
        walk(route);

    // An older game: the server asks for a newer one, and the screen offers the update.
    ASSERT_TRUE(host.scenes().switchTo(QStringLiteral("login")));
    qobject_cast<account::LoginHandler*>(&root())->VersionNumber = QStringLiteral("Release 1.60");
    for (int i = 0; i < 400 && !shows("ContactingServer/Mismatchbutton"); ++i) {
        QTest::qWait(5);
        frames(1);
    }
    look();

    // The server gone: a new login screen cannot fetch the world and offers to ask again.
    const_cast<account::LocalServer&>(host.accounts().localServer()).stop();
    ASSERT_TRUE(host.scenes().switchTo(QStringLiteral("login")));
    for (int i = 0; i < 400 && !shows("ContactingServer/RetryButton"); ++i) {
        QTest::qWait(5);
        frames(1);
    }
    look();

    const QStringList missing = unseen({});
    EXPECT_TRUE(missing.isEmpty()) << "the walk never sees:\n" << missing.join(u'\n').toStdString();
}

namespace {

// The developer's account: the developer menu opens from the side menu, and each of its
// controls reaches its handler through the window.
class DeveloperWalk : public MainWalk {
protected:
    shell::DevMenu& menu() {
        return *root().find<shell::DevMenu>("Canvas/Navigation/DebugMenu/DevMenu");
    }
    // The player steps the choice captioned `caption` on by one item, by its arrow.
    bool step(const QString& caption) {
        settle();
        QQuickItem* choice = choiceCaptioned(caption, window->contentItem());
        QQuickItem* arrow = choice ? captioned(QStringLiteral(">"), choice) : nullptr;
        if (!arrow) {
            ADD_FAILURE() << "the walk sees no choice " << caption.toStdString();
            return false;
        }
        tapAt(arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)));
        return true;
    }
    QQuickItem* choiceCaptioned(const QString& caption, QQuickItem* below) {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (isA(item, "DevMenuChoice") && item->property("caption").toString() == caption)
                return item;
            if (QQuickItem* found = choiceCaptioned(caption, item)) return found;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(DeveloperWalk, EveryControlOfTheDeveloperMenuReachesItsHandlerThroughTheWindow) {
    QJsonObject record = account::newPlayerRecord();
    record[QStringLiteral("Username")] = QStringLiteral("Vorel5826");
    host.accounts().saveManager().FetchedData = record;
    open("main");
    // What a developer build gives its developer: this build names nobody.
    game().developerAccess = {QStringLiteral("Vorel5826")};
    // The new player's welcome, tapped away.
    press("Canvas/HelpWindow");
    press("Canvas/Navigation/MenuButton");
    ASSERT_TRUE(press("Canvas/Navigation/DebugButton"));
    shell::DevMenu& m = menu();

    ASSERT_TRUE(step("Gear slot"));
    EXPECT_EQ(m.GearType, "Helmet");
    step("Gear tier");
    step("Gear tier");
    EXPECT_EQ(m.GearTier, 4);
    tap("Give Gear");
    EXPECT_EQ(game().Slots.value("Helmet"), 4);

    step("Resource");
    EXPECT_EQ(m.Resources1, 0);
    step("Amount");
    EXPECT_EQ(m.ResourceAmount, 1);
    const qint64 gold = game().Gold;
    tap("Add Resource");
    EXPECT_EQ(game().Gold, gold + 1);

    step("Flag");
    EXPECT_EQ(m.Resources4, 0);
    step("Value");
    step("Value");
    EXPECT_EQ(m.LockedToggle, 1);
    game().Forest = 0;
    tap("Set Flag");
    EXPECT_EQ(game().Forest, 1);

    // The reset makes the main scene afresh.
    QObject* before = &root();
    tap("Reset");
    frames(12);
    EXPECT_NE(&root(), before);
}

// A player who has done everything, and ascended often enough to skip the ending, ascends
// into it: the skip in the grind box lies over the raised log, and it opens the confirmation.
TEST_F(MainWalk, TheEndingsSkipStaysWithinThePlayersReachOverTheRaisedLog) {
    open("ending");
    game().DeificCount = economy::EndingButton::kSkipFrom;
    press("Canvas/Navigation/MenuButton");
    press("Canvas/Navigation/VboxLeft/CrucibleButton");
    press("Canvas/Crucible/AscendButton");
    press("Canvas/Crucible/AscendConfirm/YesAscend");
    frames(4 * engine::FrameLoop::kRate);
    ASSERT_EQ(root().find<economy::EndingButton>("Canvas/EndingButton")->EndingRunning, 1);
    ASSERT_TRUE(press("Canvas/GrindBox/SkipEndingButton"));
    EXPECT_TRUE(shows("Canvas/Crucible/AscendConfirm"));
}
