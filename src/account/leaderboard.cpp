/*
 * Shows the scoreboard a page at a time and sorts the players around the user into trade partners.
 * On the board, a button handler resets the rows' marks, sets Offset if it pages, and sends a
 * request through fetch; the reply comes back to LBFetchCompleted, which fills the rows and
 * enables the buttons again. Offset is the zero-based start of the page, and a reply with rows can
 * correct it. TradePartners asks the same endpoint over a channel of its own, on a timer, and
 * writes its result into the root's two player lists.
 */
#include "account/leaderboard.h"

#include "account/request_channel.h"
#include "account/save_manager.h"
#include "core/game_manager.h"
#include "core/title_strings.h"
#include "engine/json_number.h"
#include "engine/markup.h"
#include "engine/timer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace account {

namespace {

const QString kFetchingScores = QStringLiteral("[center]Fetching scores");
const QString kFetchingPlayer = QStringLiteral("[center]Fetching player");

engine::Button* button(const QString& name, const QString& text, QObject* parent) {
    auto* b = new engine::Button(name, parent);
    b->setText(text);
    return b;
}

// A title from the board: the game's own strings keep their colours, anything else shows
// as the plain text it is.
QString shownTitle(const QString& title) {
    return core::isGameTitleString(title) ? title : engine::markup::escape(title);
}

// Uses the whole number only when it converts back to the same double. Other numbers are printed
// without decimals or exponent, so 1e20 shows as 100000000000000000000, and a value that is no
// number shows as 0.
QString scoreText(const QJsonValue& score) {
    if (const auto whole = engine::jsonWhole(score); whole && double(*whole) == score.toDouble())
        return QString::number(*whole);
    if (const auto real = engine::jsonReal(score)) return QString::number(*real, 'f', 0);
    return QStringLiteral("0");
}

} // namespace

TempLeaderboard::TempLeaderboard(core::GameManager& root, engine::Node* panel)
    : engine::Control(QStringLiteral("TempLeaderboard"), panel), root_(root) {
    // Node names count from 1 and the arrays from 0, so LB1 is index 0 in each of the four arrays.
    // All four must grow together, since fillRow uses one index for them.
    for (int i = 1; i <= kRows; ++i) {
        auto* row = new engine::Control(QStringLiteral("LB%1").arg(i), this);
        LBArray.append(new engine::RichLabel(QStringLiteral("PlayerInfo"), row));
        LBAscensionsArray.append(new engine::RichLabel(QStringLiteral("Ascensions"), row));
        LBGreenArray.append(new engine::Control(QStringLiteral("GreenBanner"), row));
        LBCyanArray.append(new engine::Control(QStringLiteral("CyanBanner"), row));
        LBGreenArray.last()->hide();
        LBCyanArray.last()->hide();
    }
    // The medals belong to the first three rows and are found by name, so this has to follow the
    // loop that makes the rows.
    GoldBanner = new engine::Control(QStringLiteral("GoldBanner"), find<engine::Node>("LB1"));
    SilverBanner = new engine::Control(QStringLiteral("SilverBanner"), find<engine::Node>("LB2"));
    BronzeBanner = new engine::Control(QStringLiteral("BronzeBanner"), find<engine::Node>("LB3"));
    for (engine::Control* medal : {GoldBanner, SilverBanner, BronzeBanner})
        medal->hide();

    FindUser = new engine::LineEdit(QStringLiteral("FindUser"), panel);
    FindUser->setPlaceholder(QStringLiteral("Username"));
    NextButton = button(QStringLiteral("NextButton"), QStringLiteral("Next"), panel);
    PrevButton = button(QStringLiteral("PrevButton"), QStringLiteral("Prev"), panel);
    PrevButton2 = button(QStringLiteral("PrevButton2"), QStringLiteral("First"), panel);
    NextButton2 = button(QStringLiteral("NextButton2"), QStringLiteral("Last"), panel);
    FindMe = button(QStringLiteral("FindMe"), QStringLiteral("Find"), panel);
    FindMe2 = button(QStringLiteral("FindMe2"), QStringLiteral("Find Me"), panel);
    // Both stay disabled until a reply leaves Offset above 0.
    PrevButton->setDisabled(true);
    PrevButton2->setDisabled(true);
    connect(NextButton, &engine::Button::pressed, this, &TempLeaderboard::_on_next_button_pressed);
    connect(PrevButton, &engine::Button::pressed, this, &TempLeaderboard::_on_prev_button_pressed);
    connect(PrevButton2, &engine::Button::pressed, this,
            &TempLeaderboard::_on_prev_button_2_pressed);
    connect(NextButton2, &engine::Button::pressed, this,
            &TempLeaderboard::_on_next_button_2_pressed);
    connect(FindMe, &engine::Button::pressed, this, &TempLeaderboard::_on_find_me_pressed);
    connect(FindMe2, &engine::Button::pressed, this, &TempLeaderboard::_on_find_me_2_pressed);
    // Enter in the search field searches as the button does.
    connect(FindUser, &engine::LineEdit::textEntered, FindMe, &engine::Button::click);

    // The banner hangs on the canvas rather than on the panel and waits at its hidden position.
    // fetch slides it in, and the timer started at the end of LBFetchCompleted slides it out.
    banner_ = new engine::Control(QStringLiteral("Leaderfade"), root.canvas());
    banner_->setPosition(kBannerHidden);
    bannerText_ = new engine::RichLabel(QStringLiteral("Label"), banner_);
    bannerTimer_ = new engine::Timer(root.loop(), QStringLiteral("BannerTimer"), this, 1, true);
    connect(bannerTimer_, &engine::Timer::timeout, this,
            [this] { root_.loop().slidePosition(banner_, kBannerHidden, engine::Easing::InOut); });
}

// Until this has run, channel_ is unset and the button handlers return without doing anything.
void TempLeaderboard::connectAccount(SaveManager& saves, ServerConnection& server) {
    saves_ = &saves;
    channel_ = new RequestChannel(server, QStringLiteral("FetchLeaderboard"),
                                  QStringLiteral("getScoreboard"), &root_);
    connect(channel_, &RequestChannel::completed, this,
            [this](bool success, const QString&, const QJsonValue& data) {
                LBFetchCompleted(success, data);
            });
}

void TempLeaderboard::fetch(const QString& step, const QJsonObject& fields) {
    if (!channel_) return;
    setBannerText(step);
    // A fetch asked for while the banner leaves brings it back for its own steps.
    bannerTimer_->stop();
    root_.loop().slidePosition(banner_, kBannerShown, engine::Easing::InOut);
    // A reply may hold fewer players than there are rows, and fillRow touches only the rows it
    // gets. Without this, the tail of the previous page would stay on show.
    for (int i = 0; i < kRows; ++i) {
        LBArray[i]->clear();
        LBAscensionsArray[i]->clear();
    }
    channel_->send(fields);
}

void TempLeaderboard::setBannerText(const QString& text) {
    bannerText_->setText(text);
}

void TempLeaderboard::LBFetch() {
    fetch(kFetchingScores, {{"scoreboardOffset", Offset}});
}

// Offset itself is left alone here; the reply's first row moves it to the page that was found. The
// search text also stays in the field, because LBFetchCompleted and fillRow still compare against
// it.
void TempLeaderboard::LBFetchPlayer() {
    fetch(kFetchingPlayer, {{"scoreboardOffset", 0}, {"playerName", FindUser->text()}});
}

void TempLeaderboard::LBFetchSelf() {
    if (!saves_) return;
    fetch(kFetchingPlayer, {{"scoreboardOffset", 0}, {"playerName", saves_->Username}});
}

void TempLeaderboard::LBFetchCompleted(bool success, const QJsonValue& data) {
    // Done on failure too, or the player could not try again. The two Prev buttons are handled
    // further down, as they depend on Offset.
    for (engine::Button* b : {FindMe, FindMe2, NextButton})
        b->setDisabled(false);
    if (success) {
        const QJsonObject reply = data.toObject();
        const QJsonArray players = reply.value(QStringLiteral("players")).toArray();
        if (!players.isEmpty()) {
            // Positions count from 1, so a page whose first row is at position 41 sets Offset to
            // 40, and Next then asks for 50. This keeps paging in step after a player search,
            // which was sent with offset 0. Without a usable position, Offset keeps its value.
            if (const auto first = engine::jsonWhole(
                    players.first().toObject().value(QStringLiteral("scoreboardPosition")), 1))
                Offset = *first - 1;
            // Medals belong to positions 1 to 3, which only the page starting at the top shows.
            if (Offset == 0)
                for (engine::Control* medal : {GoldBanner, SilverBanner, BronzeBanner})
                    medal->show();
        }
        // Bounded on both sides: extra players are ignored and missing ones leave their rows
        // blank.
        for (int i = 0; i < kRows && i < players.size(); ++i)
            fillRow(i, players[i].toObject());
        // A missing playerFound reads as false. With an empty search field that still ends in the
        // normal message, so a plain page needs no player in its reply.
        const bool found = reply.value(QStringLiteral("playerFound")).toBool();
        if (!found && !FindUser->text().isEmpty()) {
            FindUser->setPlaceholder(QStringLiteral("Player not found"));
            setBannerText(QStringLiteral("[center]No player found"));
        } else {
            setBannerText(QStringLiteral("[center]Scores found"));
            FindUser->setPlaceholder(QStringLiteral("Username"));
        }
        // Must come after fillRow, which marks the searched name by this text. Emptying the field
        // also lets the placeholder set above show. A failed request keeps the text for another
        // try.
        FindUser->setText(QString());
    }
    if (Offset > 0) {
        PrevButton->setDisabled(false);
        PrevButton2->setDisabled(false);
    }
    bannerTimer_->start();
}

// Expects the row's marks to be hidden already by startButton, since it only ever shows them.
void TempLeaderboard::fillRow(int i, const QJsonObject& row) {
    const QString name = row.value(QStringLiteral("playerName")).toString();
    // Escaped before the colour tags are added, so brackets in a player's name appear as text and
    // only the tags added here act as markup.
    QString shown = engine::markup::escape(name);
    // The user's own row is tested first, so searching for oneself gives the cyan mark and not the
    // green one. Case is ignored in both comparisons.
    if (name.compare(root_.Username, Qt::CaseInsensitive) == 0) {
        shown = QStringLiteral("[color=cyan]") + shown + QStringLiteral("[/color]");
        LBCyanArray[i]->show();
    } else if (name.compare(FindUser->text(), Qt::CaseInsensitive) == 0) {
        shown = QStringLiteral("[color=green]") + shown + QStringLiteral("[/color]");
        LBGreenArray[i]->show();
    }
    const QString title = row.value(QStringLiteral("playerTitle")).toString();
    if (!title.isEmpty()) shown += QStringLiteral(", ") + shownTitle(title);
    const auto position = engine::jsonWhole(row.value(QStringLiteral("scoreboardPosition")));
    // Position 12, name Ada and score 3400 give "12: Ada" with 3400 indented on the line below. A
    // position that cannot be read shows as 0.
    LBArray[i]->setText(QStringLiteral("[color=yellow]") + QString::number(position.value_or(0)) +
                        QStringLiteral(":[/color] ") + shown + QStringLiteral("\n    ") +
                        scoreText(row.value(QStringLiteral("playerScore"))));
    // No ascensions, or a value that cannot be read, leaves the cell empty instead of showing a
    // star with 0.
    const auto ascensions = engine::jsonWhole(row.value(QStringLiteral("playerAscensions")));
    LBAscensionsArray[i]->setText(
        ascensions && *ascensions != 0
            ? QStringLiteral("[center][right][img=45x45]assets/prestigestar.png[/img] ") +
                  QString::number(*ascensions)
            : QString());
}

// Puts the board into its waiting state. The buttons disabled here come back in LBFetchCompleted,
// so call it only when a request is sure to follow.
void TempLeaderboard::startButton() {
    for (int i = 0; i < kRows; ++i) {
        LBGreenArray[i]->hide();
        LBCyanArray[i]->hide();
    }
    for (engine::Control* medal : {GoldBanner, SilverBanner, BronzeBanner})
        medal->hide();
    for (engine::Button* b : {NextButton, PrevButton, PrevButton2, FindMe, FindMe2})
        b->setDisabled(true);
}

void TempLeaderboard::_on_next_button_pressed() {
    // Checked before startButton: without a channel no reply would come to enable the buttons
    // again.
    if (!channel_) return;
    startButton();
    Offset += 10;
    LBFetch();
}

void TempLeaderboard::_on_prev_button_pressed() {
    if (!channel_) return;
    startButton();
    // After a player search Offset need not be a multiple of ten, so stepping back from 4 stops at
    // 0 instead of asking for -6.
    Offset = std::max<qint64>(Offset - 10, 0);
    LBFetch();
}

void TempLeaderboard::_on_prev_button_2_pressed() {
    if (!channel_) return;
    startButton();
    Offset = 0;
    LBFetch();
}

void TempLeaderboard::_on_next_button_2_pressed() {
    if (!channel_) return;
    startButton();
    // A fixed offset to ask for, not necessarily where the page ends up: the first position in the
    // reply replaces it.
    Offset = kLastPageOffset;
    LBFetch();
}

void TempLeaderboard::_on_find_me_pressed() {
    if (!channel_) return;
    startButton();
    LBFetchPlayer();
}

void TempLeaderboard::_on_find_me_2_pressed() {
    if (!channel_) return;
    startButton();
    LBFetchSelf();
}

// Connects the timer and the reply but sends nothing; the creator makes the first call to
// FetchTrade.
TradePartners::TradePartners(core::GameManager& root, ServerConnection& server)
    : engine::Node(QStringLiteral("TradePartners"), &root), root_(root) {
    channel_ = new RequestChannel(server, QStringLiteral("FetchTradePartner"),
                                  QStringLiteral("getScoreboard"), &root);
    timer_ = new engine::Timer(root.loop(), QStringLiteral("Timer"), channel_, kPeriod);
    connect(timer_, &engine::Timer::timeout, this, &TradePartners::FetchTrade);
    connect(channel_, &RequestChannel::completed, this,
            [this](bool success, const QString&, const QJsonValue& data) {
                FetchTradeCompleted(success, data);
            });
}

void TradePartners::FetchTrade() {
    // Restarts the full period on each call, so a fetch made by hand also postpones the next timed
    // one.
    timer_->start(kPeriod);
    channel_->send({{"scoreboardOffset", 0}, {"playerName", root_.Username}});
}

void TradePartners::FetchTradeCompleted(bool success, const QJsonValue& data) {
    QStringList& higher = root_.higherPlayers();
    QStringList& lower = root_.lowerPlayers();
    // Emptied before the reply is checked, so a failed fetch or an unknown player leaves no
    // partners rather than outdated ones.
    higher.clear();
    lower.clear();
    const QJsonObject reply = data.toObject();
    if (!success || !reply.value(QStringLiteral("playerFound")).toBool()) return;
    const QJsonArray players = reply.value(QStringLiteral("players")).toArray();
    std::optional<qint64> own;
    // The user's own position is needed before anyone can be sorted, hence a first pass over the
    // rows. Unlike on the board, the name must match in case as well.
    for (const QJsonValue& row : players)
        if (row[QStringLiteral("playerName")].toString() == root_.Username) {
            own = engine::jsonWhole(row[QStringLiteral("scoreboardPosition")]);
            break;
        }
    if (!own) return;
    // A smaller position is a better rank: with the user at 12, position 9 goes to higher and 15
    // to lower, both in the reply's order. The user's own row and rows without a readable position
    // are left out.
    for (const QJsonValue& row : players) {
        const auto position = engine::jsonWhole(row[QStringLiteral("scoreboardPosition")]);
        if (!position || *position == *own) continue;
        QString entry = row[QStringLiteral("playerName")].toString();
        const QString title = row[QStringLiteral("playerTitle")].toString();
        if (!title.isEmpty()) entry += QStringLiteral(", ") + title;
        (*position > *own ? lower : higher).append(entry);
    }
}

} // namespace account
