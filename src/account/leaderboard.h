#pragma once

#include "account/request_channel.h"
#include "engine/button.h"
#include "engine/control.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/rich_label.h"

#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QPointer>

namespace core {
class GameManager;
}
namespace engine {
class Timer;
}

namespace account {

class SaveManager;
class ServerConnection;

// The leaderboard's list "Canvas/LeaderboardUI/TempLeaderboard": the server's scoreboard ten
// rows at a time, paged by offset, with a search by name, a jump to the player's own row,
// medals on the top three places and marks on the player's row and on the row searched for.
// The search field and the page buttons stand beside the list in "LeaderboardUI".
//
// Names and titles on the board are other players' text: names are shown as plain text, and
// a title only when it is one of the game's own title strings (else as plain text).
class TempLeaderboard : public engine::Control {
    Q_OBJECT
    Q_PROPERTY(qint64 Offset MEMBER Offset)
public:
    static constexpr int kRows = 10;
    // The last-page button asks for this offset; the server answers with the last page.
    static constexpr qint64 kLastPageOffset = 999999999;

    TempLeaderboard(core::GameManager& root, engine::Node* panel);

    // Where the board's own banner "Canvas/Leaderfade" shows its steps: under the save
    // banner, so that a save in flight keeps its caption.
    static inline const QPointF kBannerShown{360, 207};
    static inline const QPointF kBannerHidden{360, -75};

    // The board's channel "FetchLeaderboard" on the scene root. Until then the fetches send
    // nothing.
    void connectAccount(SaveManager& saves, ServerConnection& server);

    qint64 Offset = 0;
    QList<engine::RichLabel*> LBArray;
    QList<engine::RichLabel*> LBAscensionsArray;
    QList<engine::Control*> LBGreenArray;
    QList<engine::Control*> LBCyanArray;
    engine::Control* GoldBanner;
    engine::Control* SilverBanner;
    engine::Control* BronzeBanner;

    engine::LineEdit* FindUser;
    engine::Button* NextButton;
    engine::Button* PrevButton;
    engine::Button* PrevButton2;
    engine::Button* NextButton2;
    engine::Button* FindMe;
    engine::Button* FindMe2;

    // The page at Offset.
    Q_INVOKABLE void LBFetch();
    // The page around the name typed in FindUser.
    void LBFetchPlayer();
    // The page around the account's own name.
    void LBFetchSelf();
    void LBFetchCompleted(bool success, const QJsonValue& data);

    void _on_next_button_pressed();
    void _on_prev_button_pressed();
    void _on_prev_button_2_pressed();
    void _on_next_button_2_pressed();
    void _on_find_me_pressed();
    void _on_find_me_2_pressed();

    RequestChannel* channel() const { return channel_; }
    engine::Timer& bannerTimer() const { return *bannerTimer_; }
    engine::Control& banner() const { return *banner_; }
    engine::RichLabel& bannerText() const { return *bannerText_; }

private:
    void fetch(const QString& step, const QJsonObject& fields);
    // What every button does first.
    void startButton();
    void fillRow(int index, const QJsonObject& row);
    void setBannerText(const QString& text);

    core::GameManager& root_;
    SaveManager* saves_ = nullptr;
    QPointer<RequestChannel> channel_;
    engine::Control* banner_;
    engine::RichLabel* bannerText_;
    engine::Timer* bannerTimer_;
};

// "FetchTradePartner": the players ranked just above and just below the player, fetched at
// the start of the main scene and every 120 s after, for the loot roll's gift and trade
// lines. The lists (GameManager::higherPlayers and lowerPlayers) hold "name" or
// "name, title" as the server sent them; the loot roll makes them safe to show.
class TradePartners : public engine::Node {
    Q_OBJECT
public:
    static constexpr double kPeriod = 120;

    TradePartners(core::GameManager& root, ServerConnection& server);

    void FetchTrade();
    void FetchTradeCompleted(bool success, const QJsonValue& data);

    RequestChannel& channel() const { return *channel_; }
    engine::Timer& timer() const { return *timer_; }

private:
    core::GameManager& root_;
    RequestChannel* channel_;
    engine::Timer* timer_;
};

} // namespace account
