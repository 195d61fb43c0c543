#include "app/scenes.h"

#include "account/account_panels.h"
#include "account/account_services.h"
#include "account/legacy_files.h"
#include "account/login_handler.h"
#include "account/logout_screen.h"
#include "account/name_eggs.h"
#include "account/player_token.h"
#include "account/request_channel.h"
#include "account/save_record.h"
#include "account/save_upload.h"
#include "app/account_scenes.h"
#include "app/app_host.h"
#include "app/crafting_scenes.h"
#include "app/picture_scene.h"
#include "challenges/bones.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "core/gathering.h"
#include "economy/seasons.h"
#include "economy/store.h"
#include "economy/wheel.h"
#include "economy/wheel_buy.h"
#include "engine/check_box.h"
#include "events/random_event.h"
#include "pets/steeds.h"
#include "scene/main_scene.h"
#include "shell/location_tabs.h"
#include "shell/navigation.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUuid>
#include <functional>

namespace app {

namespace {

// The first scene of every run and the one a log-out returns to.
std::unique_ptr<QObject> loginScene(AppHost& host) {
    account::AccountServices& accounts = host.accounts();
    // Phones show the whole canvas stretched to the screen.
    if (host.services().platform.osName() == u"Android")
        host.aspect().setMode(AspectWindow::Stretch);
    auto root = std::make_unique<account::LoginHandler>(host.services(), accounts.saveManager(),
                                                        accounts.server());
    // Queued: the login screen is still inside its reply handler when it asks.
    QObject::connect(
        root.get(), &account::LoginHandler::sceneRequested, &host.scenes(),
        [&host](const QString& scene) { host.scenes().switchTo(scene); }, Qt::QueuedConnection);
    root->_ready();
    return root;
}

// The main scene's polls, leaderboard, trade partners and profile. Both log-outs leave the
// scene from inside its own handlers, so they switch once those have returned.
void connectPanels(AppHost& host, core::GameManager& root, account::SaveUpload& upload) {
    auto later = [&host](const QString& scene, bool forget) {
        return [&host, scene, forget] {
            QMetaObject::invokeMethod(
                &host.scenes(),
                [&host, scene, forget] {
                    if (forget)
                        host.logOut();
                    else
                        host.scenes().switchTo(scene);
                },
                Qt::QueuedConnection);
        };
    };
    account::connectAccountPanels(root, upload, host.accounts().server(),
                                  {later(QStringLiteral("login"), true),
                                   later(QStringLiteral("logged-out"), false),
                                   account::LoginHandler::defaultStorePageUrl()});
}

// The screen a forced log-out leaves the player on.
std::unique_ptr<QObject> loggedOutScene(AppHost& host) {
    auto root = std::make_unique<account::LogoutScreen>();
    QObject::connect(
        root.get(), &account::LogoutScreen::loginRequested, &host.scenes(),
        [&host] { host.scenes().switchTo(QStringLiteral("login")); }, Qt::QueuedConnection);
    return root;
}

// The main scene of the signed-in account, loaded from the record the login fetched.
std::unique_ptr<QObject> mainScene(AppHost& host) {
    account::AccountServices& accounts = host.accounts();
    auto root = std::make_unique<scene::MainScene>(host.services());
    // The settings' aspect choice switches this window.
    root->settings().setWindowAspect([&host](int mode) { host.aspect().setMode(mode); });
    account::SaveUpload& upload =
        account::connectAccount(*root, accounts.saveManager(), accounts.server());
    // After an ascension the scene starts afresh from the record just stored.
    QObject::connect(
        &upload, &account::SaveUpload::reloadRequested, &host.scenes(),
        [&host] { host.scenes().switchTo(QStringLiteral("main")); }, Qt::QueuedConnection);
    root->_ready();
    connectPanels(host, *root, upload);
    account::startNameEggs(*root, accounts.saveManager());
    // The easter-egg value file's keeper; nothing in play saves or loads it.
    new account::SnorgShellHandler(accounts.saveManager().folder(), root.get());
    return root;
}

// Makes the picture's player an account on the local server, as a player signed in has, so
// that the scene's saves are taken. Waits for the answer, which the channel's time-out bounds.
void signUpForPicture(account::AccountServices& accounts, const QString& name) {
    account::SaveManager& saves = accounts.saveManager();
    saves.Username = name;
    // A throwaway account on the picture's own database: any password will do.
    saves.Password = account::playerToken(QUuid::createUuid().toString());
    account::RequestChannel channel(accounts.server(), QStringLiteral("PictureSignUp"),
                                    QStringLiteral("addPlayer"), nullptr);
    bool answered = false;
    QObject::connect(&channel, &account::RequestChannel::completed, [&] { answered = true; });
    if (!channel.send({{"playerName", saves.Username},
                       {"playerToken", saves.Password},
                       {"playerEmail", QStringLiteral("showcase@example.com")}}))
        return;
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// A main scene back from three hours away, with the welcome-back panel up: the picture of
// that panel, with the save after the load taken.
std::unique_ptr<QObject> welcomeBackScene(AppHost& host) {
    account::AccountServices& accounts = host.accounts();
    signUpForPicture(accounts, QStringLiteral("Showcase"));
    QJsonObject record = account::newPlayerRecord();
    record[QStringLiteral("Username")] = QStringLiteral("Showcase");
    record[QStringLiteral("TimeSince")] = host.services().clock.unixTime() - 3 * 3600 - 420;
    record[QStringLiteral("Forest")] = 1;
    accounts.saveManager().FetchedData = record;
    auto root = std::make_unique<scene::MainScene>(host.services());
    account::connectAccount(*root, accounts.saveManager(), accounts.server());
    root->_ready();
    return root;
}

// The main scene with the steeds panel slid in and three of the four steeds won, part-way
// through their levels: what the panel looks like in play.
std::unique_ptr<QObject> steedsScene(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.OmenMount = g.RadiantMount = g.BeastialMount = 1;
    g.ActiveMount = QStringLiteral("Radiant");
    g.Mana = 12500000000LL;
    g.SteedFeed = 340;
    pets::Steeds& s = g.steeds();
    s.OmenLevel = 4;
    s.OmenTargetXP = 16000000;
    s.OmenCurrentXP = 11200000;
    s.OmenMultiplier = 1.4;
    s.RadiantLevel = 7;
    s.RadiantTargetXP = 128000000;
    s.RadiantCurrentXP = 41000000;
    s.BeastialLevel = 10;
    s.applyLevelMultipliers();
    s.showOwnedSteeds();
    s.setPosition({0, 180});
    return root;
}

// The main scene part-way through a run, for pictures of the shell: four regions bought,
// gear at `gear` in every slot, keys and resources in hand; `show` then opens what the
// picture is of, by the player's own road (the slides finish in the first frames).
std::unique_ptr<QObject> shellScene(AppHost& host, qint64 gear,
                                    const std::function<void(core::GameManager&)>& show) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Hills = g.Forest = g.Lake = g.Desert = 1;
    g.Timberwolf = g.Toad = 1;
    for (auto& slot : g.Slots)
        slot.second = gear;
    g.Gold = 2450000000;
    g.Wood = 1830000000;
    g.Herbs = 960000000;
    g.Ore = 1270000000;
    g.TowerKeys = 12;
    g.CitadelKeys = 3;
    g.FrigidKeys = 1;
    g.Tools[QStringLiteral("Axe")] = 8.5;
    g.Tools[QStringLiteral("Pickaxe")] = 9;
    g.Tools[QStringLiteral("Wand")] = 7.5;
    g.gathering().InitializeTools();
    g.loop().advance(1);
    show(g);
    return root;
}

// A menu entry pressed from the open menu, as the player does.
void pressEntry(core::GameManager& g, engine::Button* shell::Navigation::*entry) {
    auto* nav = &openMenu(g);
    (nav->*entry)->press();
}

void openMapOn(core::GameManager& g, int tab) {
    auto* nav = &openMenu(g);
    nav->MapButton->press();
    g.canvas()
        ->find<shell::LocationTabs>(QStringLiteral("Map/LocationContainer"))
        ->setCurrentTab(tab);
}

void registerShellScenes(AppHost& host) {
    const QString view = QStringLiteral("core/MainScene.qml");
    SceneSwitcher& scenes = host.scenes();
    scenes.registerScene(QStringLiteral("menu"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) {
            g.canvas()->find<shell::Navigation>(QStringLiteral("Navigation"))->toggle_menu();
        });
    });
    scenes.registerScene(QStringLiteral("map-low"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) { openMapOn(g, 0); });
    });
    scenes.registerScene(QStringLiteral("map-high"), view, [&host] {
        return shellScene(host, 262144, [](core::GameManager& g) { openMapOn(g, 1); });
    });
    scenes.registerScene(QStringLiteral("map-gathering"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) { openMapOn(g, 2); });
    });
    scenes.registerScene(QStringLiteral("dungeons"), view, [&host] {
        return shellScene(host, 1048576, [](core::GameManager& g) {
            pressEntry(g, &shell::Navigation::DungeonsButton);
        });
    });
    scenes.registerScene(QStringLiteral("store"), view, [&host] {
        return shellScene(host, 1048576, [](core::GameManager& g) {
            pressEntry(g, &shell::Navigation::StoreButton);
            g.canvas()->find<economy::Store>(QStringLiteral("Store"))->_on_buykey_10_pressed();
        });
    });
    // The gathering panel from its menu entry, the town's defences, and the auto-grinder's
    // settings slid up by the gear on the grinder.
    scenes.registerScene(QStringLiteral("gathering"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) {
            pressEntry(g, &shell::Navigation::GatheringButton);
        });
    });
    scenes.registerScene(QStringLiteral("defence"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) {
            g.TownName = QStringLiteral("Oakby");
            g.canvas()->find<engine::Button>(QStringLiteral("Town/SiegeBanner"))->press();
        });
    });
    scenes.registerScene(QStringLiteral("auto-grinder"), view, [&host] {
        return shellScene(host, 1024, [](core::GameManager& g) {
            g.canvas()
                ->find<engine::Button>(QStringLiteral("GrindBox/AutoGrinderSettings"))
                ->press();
        });
    });
    // Inside a dungeon with the crucible reached and a boss on its way: every shortcut of
    // the main screen shows.
    scenes.registerScene(QStringLiteral("shortcuts"), view, [&host] {
        return shellScene(host, 16777216, [](core::GameManager& g) {
            g.canvas()
                ->find<engine::Button>(
                    QStringLiteral("Map/LocationContainer/High Tier/TowerMapButton"))
                ->press();
            g.bosses().Spawning = 1;
        });
    });
}

// The main screen of a player some way into the game: gear of several tiers, resources in
// the short format, an ascension, a log of a few filled bars and a pet's pop-up.
std::unique_ptr<QObject> mainScreenScene(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    const qint64 values[] = {1024, 256, 1024, 64, 256, 16, 4096, 256, 1024, 64};
    int i = 0;
    for (auto& slot : g.Slots)
        slot.second = values[i++];
    g.Gold = 1843270;
    g.Wood = 96412;
    g.Herbs = 254810;
    g.Ore = 73104;
    g.Mana = 12650;
    g.Souls[QStringLiteral("Empty")] = 318;
    g.Mills = 12;
    g.Armories = 6;
    g.Stockpiles = 3;
    g.DeificCount = 1;
    g.Progress = 61;
    // Once the view is up, so the log follows its newest lines and the pop-up plays.
    QTimer::singleShot(0, &g, [&g] {
        g.Workload = 1;
        for (int bar = 0; bar < 7; ++bar)
            g.grind();
        g.Workload = 100;
        g.Progress = 61;
        g.Notify(QStringLiteral("Pet"),
                 QStringLiteral("[center][color=cornflowerblue]\nTimberwolf[/color]\nPet Earned!"));
    });
    return root;
}

// The settings panel opened from the menu, with two switches loaded as off and the easter
// eggs revealed.
// With `filters`, the loot-log filters opened over it, two kinds of line left out.
std::unique_ptr<QObject> settingsScene(AppHost& host, bool filters) {
    auto root = startedScene(host, [](core::GameManager& g) {
        g.settings().TitleNotif = 0;
        g.GearSound = 0;
    });
    auto* nav = &openMenu(*root);
    nav->SettingsButton->press();
    root->settings()._on_button_pressed();
    if (filters) {
        auto* options = root->canvas()->require<engine::Node>(
            QStringLiteral("Settings/LootLogFiltering/Options"));
        for (const char* kind : {"SellingGear", "BossDamage"})
            options->require<engine::CheckBox>(QString::fromLatin1(kind))->click();
        root->settings().LootLogSettings->press();
    }
    return root;
}

// The prize wheel opened from the menu in a Christmas month, a few tokens in hand: a spin
// under way, or, with `shop`, the wheel shop open with the Easter wheel bought.
std::unique_ptr<QObject> wheelScene(AppHost& host, bool shop) {
    auto root = startedScene(host, [](core::GameManager& g) {
        g.theWheel().seasonal().WorldRecord =
            QJsonObject{{QStringLiteral("year"), QStringLiteral("2025")},
                        {QStringLiteral("month"), QStringLiteral("December")}};
    });
    core::GameManager& g = *root;
    economy::TheWheel& wheel = g.theWheel();
    wheel.WheelToken = 248;
    g.MOreCharms = g.MGoldCharms = g.MWoodCharms = g.MHerbCharms = 2;
    auto* nav = &openMenu(g);
    nav->SeasonalButton->press();
    if (shop) {
        wheel.wheelBuy().EasterUnlocked = 1;
        wheel.SwitchWheelButton->press();
    } else {
        wheel.Button->press();
    }
    return root;
}
// The town opened from the menu part-way grown, or, with `naming`, a new player's town with
// the naming window over it.
std::unique_ptr<QObject> townScene(AppHost& host, bool naming) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    if (!naming) {
        g.TownName = QStringLiteral("Oakby [Vale]");
        g.Armories = 64;
        g.Mills = 58;
        g.Stockpiles = 41;
        g.ArmoryCost = 9400000;
        g.MillCost = 3700000;
        g.StockpileCost = 140000;
        g.Wood = 8200000;
        g.Herbs = 650000;
        g.Ore = 12400000;
    }
    host.services().loop.advance(2);
    auto* nav = &openMenu(g);
    nav->TownButton->press();
    // Let the panel slide in and the citizens walk a little.
    host.services().loop.advanceSeconds(2);
    return root;
}

// The bones game opened from the menu, a throw landed and the next one rolling.
std::unique_ptr<QObject> bonesScene(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.TownName = QStringLiteral("Oakby");
    g.Gold = 4800000;
    for (auto& slot : g.Slots)
        slot.second = 4096;
    host.services().loop.advance(2);
    auto* nav = &openMenu(g);
    nav->BonesButton->press();
    challenges::BonesGame& bones = g.bonesGame();
    bones.SpinBox->setValue(250000);
    bones.Button->press();
    host.services().loop.advanceSeconds(4);
    bones.RollAgainButton->press();
    host.services().loop.advanceSeconds(0.5);
    return root;
}

// The main scene as a timed random event waits for its choice: the story told in full, the
// three options and the auto-pick bar running.
std::unique_ptr<QObject> randomEventScene(AppHost& host) {
    auto root = startedScene(host);
    events::RandomEvent& event = root->randomEvent();
    // The event timer runs out at once; the tool's fixed seed decides the event.
    event.RandomEventTimer->start(1.0 / 60);
    host.services().loop.advance(1);
    event.SkipButton->press();
    return root;
}
} // namespace

// The boss panel's scenes (boss_scenes.cpp).
void registerBossScenes(AppHost& host);
// The crucible and the ascension's offers (ascension_scenes.cpp).
void registerAscensionScenes(AppHost& host);
// The pets' scenes (pet_scenes.cpp).
void registerPetScenes(AppHost& host);
// The quest log and the quest backdrops (quest_scenes.cpp).
void registerQuestScenes(AppHost& host);
// The help window, the developer menu and the loading screen (periphery_scenes.cpp).
void registerPeripheryScenes(AppHost& host);

// One line per scene: host.scenes().registerScene(name, view, factory).
void registerScenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("login"), QStringLiteral("account/LoginScreen.qml"),
                                [&host] { return loginScene(host); });
    host.scenes().registerScene(QStringLiteral("main"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return mainScene(host); });
    host.scenes().registerScene(QStringLiteral("welcome-back"),
                                QStringLiteral("account/WelcomeBackScene.qml"),
                                [&host] { return welcomeBackScene(host); });
    host.scenes().registerScene(QStringLiteral("main-screen"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return mainScreenScene(host); });
    host.scenes().registerScene(QStringLiteral("settings"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return settingsScene(host, false); });
    host.scenes().registerScene(QStringLiteral("loot-log-filters"),
                                QStringLiteral("core/MainScene.qml"),
                                [&host] { return settingsScene(host, true); });
    host.scenes().registerScene(QStringLiteral("steeds"), QStringLiteral("pets/SteedsScene.qml"),
                                [&host] { return steedsScene(host); });
    host.scenes().registerScene(QStringLiteral("logged-out"),
                                QStringLiteral("account/LogoutScreen.qml"),
                                [&host] { return loggedOutScene(host); });
    registerShellScenes(host);
    registerAccountScenes(host);
    registerCraftingScenes(host);
    host.scenes().registerScene(QStringLiteral("bones"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return bonesScene(host); });
    host.scenes().registerScene(QStringLiteral("town"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return townScene(host, false); });
    host.scenes().registerScene(QStringLiteral("town-naming"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return townScene(host, true); });
    host.scenes().registerScene(QStringLiteral("wheel"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return wheelScene(host, false); });
    host.scenes().registerScene(QStringLiteral("random-event"),
                                QStringLiteral("core/MainScene.qml"),
                                [&host] { return randomEventScene(host); });
    host.scenes().registerScene(QStringLiteral("wheel-shop"), QStringLiteral("core/MainScene.qml"),
                                [&host] { return wheelScene(host, true); });
    registerBossScenes(host);
    registerAscensionScenes(host);
    registerPetScenes(host);
    registerQuestScenes(host);
    registerPeripheryScenes(host);
}

} // namespace app
