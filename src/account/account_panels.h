#pragma once

#include <QString>
#include <functional>

namespace core {
class GameManager;
}

namespace account {

class SaveManager;
class SaveUpload;
class ServerConnection;

// The account's panels of the main scene, "Canvas/Profile" and "Canvas/LeaderboardUI" with
// its list "TempLeaderboard". Made with the scene, before the menu, so that the menu slides
// them like every other panel; they send nothing until connectAccountPanels.
void buildAccountPanels(core::GameManager& root);

struct AccountPanelHooks {
    // The profile's log-out: the account store is emptied and the login screen opens.
    std::function<void()> logOut;
    // The log-out poll's order: the log-out screen replaces the main scene, nothing saved.
    std::function<void()> forcedLogOut;
    // Where the update window sends the player for the new release.
    QString storePage;
};

// Gives a started main scene (connectAccount, then _ready) the rest of its account: the
// version and log-out polls with the update window, the trade-partner fetch (its first
// fetch goes out at once), the leaderboard's channel and the profile's four channels.
void connectAccountPanels(core::GameManager& root, SaveUpload& upload, ServerConnection& server,
                          AccountPanelHooks hooks);

} // namespace account
