/*
 * Builds the account panels under the root's canvas in one step and, in a second, gives them the
 * save store and the server. Nothing is kept between the two steps: the second finds the panels
 * again by node path.
 */
#include "account/account_panels.h"

#include "account/leaderboard.h"
#include "account/polls.h"
#include "account/profile.h"
#include "account/save_upload.h"
#include "core/game_manager.h"

namespace account {

void buildAccountPanels(core::GameManager& root) {
    new Profile(root, root.canvas());
    auto* board = new engine::Panel(QStringLiteral("LeaderboardUI"), root.canvas());
    new TempLeaderboard(root, board);
}

void connectAccountPanels(core::GameManager& root, SaveUpload& upload, ServerConnection& server,
                          AccountPanelHooks hooks) {
    SaveManager& saves = upload.saves();
    new Polls(root, saves, server, std::move(hooks.forcedLogOut), hooks.storePage);
    // The path must repeat the node names given in buildAccountPanels; a panel that is not found
    // is skipped and the others are still connected.
    if (auto* board = root.canvas()->require<TempLeaderboard>(
            QStringLiteral("LeaderboardUI/TempLeaderboard")))
        board->connectAccount(saves, server);
    if (auto* profile = root.canvas()->require<Profile>(QStringLiteral("Profile")))
        profile->connectAccount(saves, server, std::move(hooks.logOut));
    (new TradePartners(root, server))->FetchTrade();
}

} // namespace account
