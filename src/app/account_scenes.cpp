/*
 * Registers ready-made scenes by name, each with its QML view and a function that builds its root
 * object on request. Four of them start from the same seasoned player and are brought to the
 * wanted state by pressing the game's own buttons, setting texts or handing over reply data. The
 * login scene instead runs a real request against a local socket. Each builder gives ownership of
 * the finished root to its caller.
 */
#include "app/account_scenes.h"

#include "account/account_services.h"
#include "account/leaderboard.h"
#include "account/login_handler.h"
#include "account/profile.h"
#include "account/server_connection.h"
#include "account/server_settings.h"
#include "account/title_chooser.h"
#include "app/app_host.h"
#include "app/picture_scene.h"
#include "challenges/bosses.h"
#include "core/game_manager.h"
#include "pets/steeds.h"
#include "shell/navigation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>

namespace app {

namespace {

// A player some way into the game: titles, gear, a town, tools, pets, trophies, a steed.
std::unique_ptr<core::GameManager> seasonedPlayer(AppHost& host) {
    auto root = startedScene(host);
    core::GameManager& g = *root;
    g.Username = QStringLiteral("Showcase");
    for (const char* title :
         {"The Traveller", "The Grovekeeper", "The Navigator", "The Mayor", "The Lucky",
          "The Collector", "The Dragon", "The Festive", "The Prophecised", "The Celestial"})
        g.Titles.insert(QString::fromLatin1(title), 1);
    // ActiveTitle holds marked-up text, as a title button's press would store it, while the Titles
    // keys above are plain names.
    g.ActiveTitle = QStringLiteral("[color=cyan]The Navigator[/color]");
    const qint64 values[] = {4096, 1024, 4096, 256, 1024, 1024, 16384, 256, 4096, 1024};
    int i = 0;
    // Values are dealt out in the order Slots iterates, so the array needs at least as many
    // entries as there are slots; it has ten.
    for (auto& slot : g.Slots)
        slot.second = values[i++];
    g.DeificCount = 1;
    g.Mills = 40;
    g.Armories = 25;
    g.Stockpiles = 12;
    g.Tools[QStringLiteral("Axe")] = 7;
    g.Tools[QStringLiteral("Pickaxe")] = 8.5;
    g.Tools[QStringLiteral("Wand")] = 9;
    g.Timberwolf = g.Toad = g.Treant = g.Imp = g.Phoenix = g.Beaver = g.Squirrel = 1;
    g.bosses().SnorgTrophy = g.bosses().SpindlerTrophy = g.bosses().LeviathanTrophy = 1;
    g.OmenMount = 1;
    g.steeds().OmenLevel = 6;
    return root;
}

// Goes through the menu as a player would: openMenu() first, then the Profile button of the
// navigation it returns.
void openProfile(core::GameManager& g) {
    auto* nav = &openMenu(g);
    nav->ProfileButton->press();
}

std::unique_ptr<QObject> profileScene(AppHost& host) {
    auto root = seasonedPlayer(host);
    openProfile(*root);
    auto* profile = root->canvas()->find<account::Profile>(QStringLiteral("Profile"));
    profile->ShowCompletionButton->press();
    // Written straight into the label, so the message of a finished e-mail change shows without a
    // change being made.
    profile->EmailError->setText(QStringLiteral("[center]Email Changed"));
    return root;
}

std::unique_ptr<QObject> titlesScene(AppHost& host) {
    auto root = seasonedPlayer(host);
    openProfile(*root);
    auto* profile = root->canvas()->find<account::Profile>(QStringLiteral("Profile"));
    profile->ChangeTitleButton->press();
    // Four presses lead from page 0 to page 4, the one that lists rows 42 to 51. The count and the
    // button index below depend on the chooser's page table.
    for (int page = 0; page < 4; ++page)
        profile->TitleList->NextButton->press();
    // Index 45 is row 46, counted from 1. seasonedPlayer() lists The Dragon among the owned
    // titles, so the choice fits the player.
    profile->TitleList->TitleButtons[45]->press(); // The Dragon, with its picture
    return root;
}

// The account-change dialog after a refused rename.
std::unique_ptr<QObject> profileDialogScene(AppHost& host) {
    auto root = seasonedPlayer(host);
    openProfile(*root);
    auto* profile = root->canvas()->find<account::Profile>(QStringLiteral("Profile"));
    profile->ChangeUsernameButton->press();
    // The typed name and the refusal are both set by hand; nothing is submitted. The name is one
    // that also appears on the leaderboard scene.
    profile->NewUsername->setText(QStringLiteral("Thornwick"));
    profile->NameErrorLog->setText(
        QStringLiteral("[center][font_size=45][color=red]Username not changed\n[color=orange]That "
                       "name is already taken."));
    return root;
}

// The board's first page as a reply brings it, with the player's own row and a row
// searched for.
std::unique_ptr<QObject> leaderboardScene(AppHost& host) {
    auto root = seasonedPlayer(host);
    core::GameManager& g = *root;
    auto* nav = g.canvas()->find<shell::Navigation>(QStringLiteral("Navigation"));
    // The board's menu is brought up first; the rows are handed over at the end, once the view is
    // the current one.
    nav->SwitchMenus(g.canvas()->find<engine::Control>(QStringLiteral("LeaderboardUI")));
    auto* board =
        g.canvas()->find<account::TempLeaderboard>(QStringLiteral("LeaderboardUI/TempLeaderboard"));
    struct Row {
        const char* name;
        const char* title;
        qint64 score;
        qint64 ascensions;
    };
    // Sorted by falling score by hand, since places are simply numbered in this order. The rows
    // also cover players without a title, titles with a picture and scores from five to ten
    // digits. "Showcase" must match the Username set in seasonedPlayer() to stand for the player's
    // own row.
    const Row rows[] = {
        {"Thornwick",
         "[color=lightsteelblue]The Deific[img=25x25]assets/swordicon.png[/img][/color]",
         1849201664, 14},
        {"Mirelle", "[color=plum]The Ancient[/color]", 402653184, 9},
        {"Oakheart",
         "[color=gold]The Dragon[img=25x25]assets/seasonal/chinese/dragon.png[/img][/color]",
         100663296, 6},
        {"Showcase", "[color=cyan]The Navigator[/color]", 38900224, 1},
        {"Brambles", "", 16908288, 0},
        {"Kestrel", "[color=orangered]The Slayer[/color]", 4980736, 2},
        // A name of the longest kind with a long title: the row still shows its score.
        {"Featherstonehaugh-Wolfsbane-0042", "[color=orangered]The Wrathbringer[/color]", 1245184,
         0},
        {"Fennick", "[color=peru]The Mayor[/color]", 311296, 0},
        {"Wrenna", "[color=white]The Traveller[/color]", 77824, 0},
        {"Dunmore", "", 19456, 0},
    };
    QJsonArray players;
    // Places count from 1, so Thornwick gets 1, Showcase 4 and Dunmore 10.
    int place = 1;
    for (const Row& r : rows)
        players.append(QJsonObject{{"scoreboardPosition", place++},
                                   {"playerName", QString::fromLatin1(r.name)},
                                   {"playerTitle", QString::fromLatin1(r.title)},
                                   {"playerScore", r.score},
                                   {"playerAscensions", r.ascensions}});
    // The searched name has to be one of the rows, here the sixth, to agree with playerFound in
    // the data below.
    board->FindUser->setText(QStringLiteral("Kestrel"));
    // Calls the completion handler directly with data built here, so these rows do not depend on a
    // server's answer.
    board->LBFetchCompleted(true, QJsonObject{{"players", players}, {"playerFound", true}});
    return root;
}

// The login screen while the server is still being contacted: the overlay with its turning
// gear icon. The world request goes to a socket that listens and never answers, so the
// overlay stays up until the request's own time-out.
std::unique_ptr<QObject> loginContactingScene(AppHost& host) {
    auto silent = std::make_unique<QTcpServer>();
    // No port is given, so the system picks a free one; serverPort() is only meaningful after this
    // call, which is why the address is put together below it.
    silent->listen(QHostAddress::LocalHost);
    auto connection = std::make_unique<account::ServerConnection>(
        account::ServerEndpoint::fromAddress(
            QStringLiteral("http://127.0.0.1:%1").arg(silent->serverPort())),
        account::ServerSettings::fromBuild().developerToken);
    // The handler is given a reference to the connection, so the connection is made first and must
    // live as long as the screen's channels use it.
    auto root = std::make_unique<account::LoginHandler>(host.services(),
                                                        host.accounts().saveManager(), *connection);
    // Made after the screen's channels, so they go before it.
    connection.release()->setParent(root.get());
    // The root takes over the listening socket as well. If it were destroyed on return, the port
    // would close and the request would fail early instead of hanging.
    silent.release()->setParent(root.get());
    // Called last, when the root already owns both helpers and the screen can start its work.
    root->_ready();
    return root;
}

} // namespace

// The builders hold host by reference and run only when a scene is asked for, so host must outlive
// the registrations.
void registerAccountScenes(AppHost& host) {
    host.scenes().registerScene(QStringLiteral("login-contacting"),
                                QStringLiteral("account/LoginScreen.qml"),
                                [&host] { return loginContactingScene(host); });
    // The four player scenes share the main view; they differ only in the state their builder
    // leaves the root in.
    const QString view = QStringLiteral("core/MainScene.qml");
    host.scenes().registerScene(QStringLiteral("profile"), view,
                                [&host] { return profileScene(host); });
    host.scenes().registerScene(QStringLiteral("titles"), view,
                                [&host] { return titlesScene(host); });
    host.scenes().registerScene(QStringLiteral("profile-dialog"), view,
                                [&host] { return profileDialogScene(host); });
    host.scenes().registerScene(QStringLiteral("leaderboard"), view,
                                [&host] { return leaderboardScene(host); });
}

} // namespace app
