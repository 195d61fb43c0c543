// The leaderboard panel and the trade-partner fetch against the real server, on a board of
// 31 players: P01..P15 at 2990 down to 2850, the signed-in Ann at 10 (place 16), and P16..P30
// at 0.
#include "account/leaderboard.h"
#include "panels_scene.h"
#include "shell/navigation.h"

#include <sqlite3.h>

using testing_support::PanelsScene;

namespace {

// The server takes no title but the game's own, so a foreign one (as an older server may
// have kept) is written into its database directly.
void storeForeignTitle(PanelsScene& s, const char* name, const char* title) {
    sqlite3* db = nullptr;
    ASSERT_EQ(
        sqlite3_open(s.dir.filePath(QStringLiteral("server.sqlite")).toUtf8().constData(), &db),
        SQLITE_OK);
    // The server may hold the same file, so this second connection waits up to 5000 ms for the
    // lock instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE players SET title = ?1 WHERE name = ?2", -1, &update, nullptr);
    // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so both strings must
    // outlive the step below.
    sqlite3_bind_text(update, 1, title, -1, SQLITE_STATIC);
    sqlite3_bind_text(update, 2, name, -1, SQLITE_STATIC);
    // SQLITE_DONE says that the update ran, not that a row matched, so the player has to be added
    // before this is called.
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);
}

const QString kProphecised = QStringLiteral("[color=red]The Prophecised[/color]");

class LeaderboardTest : public ::testing::Test {
protected:
    PanelsScene s;
    void SetUp() override {
        // The number is padded to two digits, so 7 gives P07 and name order equals number order.
        // P16 to P30 tie at 0, and the tests expect them in that order, which is also the order in
        // which they are added here.
        for (int i = 1; i <= 30; ++i) {
            const QString name = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
            const qint64 score = i <= 15 ? 3000 - 10 * i : 0;
            QString title;
            if (i == 1 || i == 12) title = kProphecised;
            // A failed ASSERT inside a helper leaves only the helper. The wrapper makes SetUp stop
            // as well, so no test goes on with half a board.
            ASSERT_NO_FATAL_FAILURE(s.addPlayer(name, "pw", score, title, i == 3 ? 4 : 0));
            if (i == 2) ASSERT_NO_FATAL_FAILURE(storeForeignTitle(s, "P02", "[font_size=90]Huge"));
        }
        ASSERT_NO_FATAL_FAILURE(s.addPlayer("Ann", "pw"));
        // The start comes last because it already fetches the trade partners, and their lists are
        // right only when every player is on the board.
        ASSERT_NO_FATAL_FAILURE(s.start("Ann", "pw"));
    }
    account::TempLeaderboard& board() {
        return s.find<account::TempLeaderboard>("Canvas/LeaderboardUI/TempLeaderboard");
    }
    // The index is the row on the page, not the place on the board: with Offset 14, row 5 shows
    // place 20.
    QString row(int i) { return board().LBArray[i]->text(); }
    // Presses a button of the panel and waits for the page.
    void press(engine::Button* b) {
        b->click();
        ASSERT_TRUE(PanelsScene::answered(*board().channel()));
    }
    QString banner() { return board().bannerText().text(); }
};

TEST_F(LeaderboardTest, TheMenuOpensTheFirstPageWithMedalsTitlesAndAscensions) {
    auto& nav = s.find<shell::Navigation>("Canvas/Navigation");
    // A leftover offset from an earlier visit, set so that the check for 0 below proves that
    // opening from the menu goes back to the first page.
    board().Offset = 20;
    nav.opened = 1;
    nav.LeaderboardButton->press();
    EXPECT_EQ(banner(), "[center]Fetching scores");
    ASSERT_TRUE(PanelsScene::answered(*board().channel()));
    EXPECT_EQ(board().Offset, 0);
    EXPECT_EQ(banner(), "[center]Scores found");
    // The game's own title keeps its colour tags, while the foreign one in the next row has its
    // opening bracket turned into [lb] and so is shown as plain text.
    EXPECT_EQ(row(0), "[color=yellow]1:[/color] P01, " + kProphecised + "\n    2990");
    // Another player's markup shows as the text it is.
    EXPECT_EQ(row(1), "[color=yellow]2:[/color] P02, [lb]font_size=90]Huge\n    2980");
    EXPECT_EQ(row(9), "[color=yellow]10:[/color] P10\n    2900");
    EXPECT_EQ(board().LBAscensionsArray[2]->text(),
              "[center][right][img=45x45]assets/prestigestar.png[/img] 4");
    EXPECT_EQ(board().LBAscensionsArray[0]->text(), "");
    for (engine::Control* medal : {board().GoldBanner, board().SilverBanner, board().BronzeBanner})
        EXPECT_TRUE(medal->visible());
    EXPECT_TRUE(board().PrevButton->disabled());

    // At 60 frames a second, 59 frames stop just short of the second for which the banner stays.
    // The next 12 cover the end of that second and the whole slide.
    s.frames(59);
    EXPECT_EQ(board().banner().position(), account::TempLeaderboard::kBannerShown);
    s.frames(12);
    EXPECT_EQ(board().banner().position(), account::TempLeaderboard::kBannerHidden)
        << "the banner leaves a second after the reply";
}

TEST_F(LeaderboardTest, AFetchDuringASaveLeavesTheSavesBannerToTheSave) {
    s.root().Gold = 31;
    s.root().JsonSave("No");
    // The save must still be in flight when the fetch begins, or the two banners would never be up
    // at the same time and the test would show nothing.
    ASSERT_TRUE(s.upload().SaveFile().busy());
    EXPECT_EQ(s.upload().bannerText().text(), "[center]Saving To Server...");
    board().LBFetch();
    EXPECT_EQ(banner(), "[center]Fetching scores");
    EXPECT_EQ(s.upload().bannerText().text(), "[center]Saving To Server...");
    // Every step the save's banner shows from here to the end is the save's own.
    const QStringList saveSteps{"[center]Saving To Server...", "[center]Updating Score...",
                                "[center]Saved Game"};
    // Holds each text of the save's banner once per change. The banner is sampled on every poll
    // below, since looking only at the end would miss a text the fetch had put there for a while.
    QStringList shown;
    auto look = [&] {
        const QString step = s.upload().bannerText().text();
        if (shown.isEmpty() || shown.last() != step) shown << step;
    };
    ASSERT_TRUE(PanelsScene::waitFor([&] {
        look();
        return !board().channel()->busy();
    }));
    // Half a second after the reply, the board's banner must still be up, whatever the save is
    // doing meanwhile.
    s.frames(30);
    look();
    EXPECT_EQ(banner(), "[center]Scores found");
    EXPECT_EQ(board().banner().position(), account::TempLeaderboard::kBannerShown);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Waiting handles Qt events but does not itself move the game's frames on, so each
            // poll steps one frame to let the save run to its end.
            s.frames(1);
            look();
            return s.root().CurrentlySaving == 0;
        },
        20000));
    for (const QString& step : shown)
        EXPECT_TRUE(saveSteps.contains(step)) << step.toStdString();
    EXPECT_EQ(shown.last(), "[center]Saved Game");
    s.frames(90); // a second after its reply, and the slide
    EXPECT_EQ(board().banner().position(), account::TempLeaderboard::kBannerHidden);
}

TEST_F(LeaderboardTest, ASearchPagesOnFromWhereItsPageStarts) {
    board().FindUser->setText("p19");
    board().FindMe->click();
    EXPECT_EQ(banner(), "[center]Fetching player");
    for (engine::Button* b :
         {board().NextButton, board().PrevButton, board().FindMe, board().FindMe2})
        EXPECT_TRUE(b->disabled());
    EXPECT_FALSE(board().NextButton2->disabled()) << "the last-page button is never disabled";
    ASSERT_TRUE(PanelsScene::answered(*board().channel()));
    // A search puts the player in the sixth row when there are enough places above. P19 has place
    // 20, because Ann at 16 pushes the zero scores down by one, and 20 - 1 - 5 = 14.
    EXPECT_EQ(board().Offset, 14);
    EXPECT_EQ(row(0), "[color=yellow]15:[/color] P15\n    2850");
    EXPECT_EQ(row(5), "[color=yellow]20:[/color] [color=green]P19[/color]\n    0");
    EXPECT_TRUE(board().LBGreenArray[5]->visible());
    EXPECT_EQ(row(1), "[color=yellow]16:[/color] [color=cyan]Ann[/color], "
                      "[color=white]The Traveller[/color]\n    10");
    EXPECT_TRUE(board().LBCyanArray[1]->visible());
    EXPECT_FALSE(board().GoldBanner->visible());
    EXPECT_FALSE(board().PrevButton->disabled());
    EXPECT_EQ(board().FindUser->text(), "");
    EXPECT_EQ(board().FindUser->placeholder(), "Username");

    // Paging goes on from the search's own offset and is not rounded to a multiple of ten: 14 + 10
    // = 24, which leaves places 25 to 31, seven rows.
    press(board().NextButton);
    EXPECT_EQ(board().Offset, 24);
    EXPECT_FALSE(board().LBGreenArray[5]->visible()) << "each button clears the marks";
    EXPECT_EQ(row(0), "[color=yellow]25:[/color] P24\n    0");
    EXPECT_EQ(row(6), "[color=yellow]31:[/color] P30\n    0");
    EXPECT_EQ(row(7), "") << "a short last page leaves the rest empty";
    // Each step back takes off ten and stops at the top: 24, 14, 4, then 0 rather than -6.
    for (qint64 offset : {14, 4, 0}) {
        press(board().PrevButton);
        EXPECT_EQ(board().Offset, offset);
    }
    EXPECT_TRUE(board().GoldBanner->visible());

    // With 31 players the last ten places are 22 to 31, so the first row gives 22 - 1 = 21.
    press(board().NextButton2);
    EXPECT_EQ(board().Offset, 21) << "taken from the last page's first row";
    press(board().NextButton);
    EXPECT_EQ(board().Offset, 21) << "past the end is the last page";
    press(board().PrevButton2);
    EXPECT_EQ(board().Offset, 0);
}

TEST_F(LeaderboardTest, OwnRowIsMarkedInAnyCaseAndAMissingNameIsSaidSo) {
    // Only the local name changes here. The server still knows the player as Ann, so the cyan mark
    // depends on a comparison that ignores case, and the row shows the server's spelling.
    s.root().Username = "aNN";
    press(board().FindMe2);
    EXPECT_EQ(board().Offset, 10);
    EXPECT_EQ(row(5), "[color=yellow]16:[/color] [color=cyan]Ann[/color], "
                      "[color=white]The Traveller[/color]\n    10");
    EXPECT_TRUE(board().LBCyanArray[5]->visible());

    // The message for a missing player goes into the placeholder, which is visible only because
    // the typed text is cleared. The mark from the search before must go too.
    board().FindUser->setText("Nobody");
    press(board().FindMe);
    EXPECT_EQ(banner(), "[center]No player found");
    EXPECT_EQ(board().FindUser->text(), "");
    EXPECT_EQ(board().FindUser->placeholder(), "Player not found");
    EXPECT_FALSE(board().LBCyanArray[5]->visible());
}

TEST_F(LeaderboardTest, TradePartnersAreThePlayersAroundTheExactName) {
    // Fetched once by the start.
    EXPECT_EQ(s.root().higherPlayers(),
              QStringList({"P11", "P12, " + kProphecised, "P13", "P14", "P15"}));
    // Ann has place 16, so the lists hold places 11 to 15 above her and 17 to 20 below. Together
    // with her own row that is ten places, the same span as her search page.
    EXPECT_EQ(s.root().lowerPlayers(), QStringList({"P16", "P17", "P18", "P19"}));
    auto& trade = s.find<account::TradePartners>("TradePartners");
    EXPECT_TRUE(trade.timer().running());
    EXPECT_EQ(trade.timer().waitTime(), account::TradePartners::kPeriod);

    // The place needs the name in its own case.
    s.root().Username = "ann";
    // Both lists were filled by the start, so finding them empty shows that an answer without a
    // match clears the old partners instead of keeping them.
    trade.FetchTrade();
    ASSERT_TRUE(PanelsScene::answered(trade.channel()));
    EXPECT_TRUE(s.root().higherPlayers().isEmpty());
    EXPECT_TRUE(s.root().lowerPlayers().isEmpty());
}

// Hands replies straight to the completion handler, without a server, to reach shapes the board of
// the other tests does not give: null fields and twelve rows for ten places on the panel.
TEST(LeaderboardReply, RowsWithoutScoreTitleOrAscensionsAndPagesOfMoreThanTen) {
    testing_support::TestScene scene;
    auto& b = scene.find<account::TempLeaderboard>("Canvas/LeaderboardUI/TempLeaderboard");
    QJsonArray players;
    for (int i = 0; i < 12; ++i)
        players.append(QJsonObject{{"scoreboardPosition", 41 + i},
                                   {"playerName", QStringLiteral("Q%1").arg(i)},
                                   {"playerTitle", i == 0 ? QJsonValue() : QJsonValue("")},
                                   {"playerScore", i == 0 ? QJsonValue() : QJsonValue(7.0)},
                                   {"playerAscensions", i == 0 ? QJsonValue() : QJsonValue(0)}});
    b.LBFetchCompleted(true, QJsonObject{{"players", players}, {"playerFound", false}});
    // The offset comes from the first row of the reply, 41 - 1 = 40, and not from what was asked
    // for.
    EXPECT_EQ(b.Offset, 40);
    EXPECT_EQ(b.LBArray[0]->text(), "[color=yellow]41:[/color] Q0\n    0");
    EXPECT_EQ(b.LBArray[9]->text(), "[color=yellow]50:[/color] Q9\n    7");
    EXPECT_EQ(b.LBAscensionsArray[0]->text(), "");
    EXPECT_FALSE(b.PrevButton->disabled());

    // A refusal fills nothing and still frees the buttons.
    b.NextButton->setDisabled(true);
    // The button is disabled by hand to imitate a fetch under way. The refusal must enable it
    // again and leave the offset at 40, so the player can try once more from the same page.
    b.LBFetchCompleted(false, QJsonValue());
    EXPECT_FALSE(b.NextButton->disabled());
    EXPECT_EQ(b.Offset, 40);
}

} // namespace
