// Long names in the real window (offscreen): they stay inside their boxes instead of
// pushing a line out of sight or running under a button.
#include "core/game_manager.h"
#include "economy/seasons.h"
#include "economy/town_name.h"
#include "economy/town_view.h"
#include "economy/wheel.h"
#include "economy/wheel_buy.h"
#include "window_fixture.h"

#include <algorithm>

namespace {

// Puts long texts into loaded scenes and checks where they are really drawn. A test goes from a
// scene path to the model object, then to the QQuickItem that shows it, and compares two
// rectangles in window coordinates: the area of a box or button and the drawn extent of a text.
// After a test changes the model it runs frames before measuring, so that the items can follow the
// change. The items looked up are checked against null before their geometry is read.
class TextFit : public testing_support::WindowFixture {
protected:
    void show(const char* scene) {
        showScene(QString::fromLatin1(scene));
        frames(5);
    }
    QObject* model(const char* path) { return sceneRoot().find(QString::fromLatin1(path)); }
    QQuickItem* labelledBy(QObject* label) const { return itemWith("label", label); }
    // The text item of a box: the box itself, or the text a fitted box holds.
    static QQuickItem* textOf(QQuickItem* box) {
        // A property that does not exist reads as an invalid QVariant, so a plain text item is
        // returned as it is. In a fitted box the text has to be the first child item.
        return box->property("fit").isValid() ? box->childItems().value(0) : box;
    }
    // Where the text of a box is drawn, in window coordinates, all of its lines.
    static QRectF drawn(QQuickItem* box) {
        QQuickItem* text = textOf(box);
        // Text can be taller than the item that holds it, so the larger value counts. With a
        // height of 20 and a contentHeight of 36 the rectangle is 36 high, and a second line that
        // spills over is seen.
        const qreal h = std::max(text->height(), text->property("contentHeight").toReal());
        // Mapping to the scene applies the scale of the item and its parents, so a text shrunk by
        // scaling is measured at its shrunken size.
        return text->mapRectToScene(QRectF(0, 0, text->width(), h));
    }
    static QRectF area(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
};

} // namespace

TEST_F(TextFit, ALongNameAndTitleKeepTheScoreLineInItsLeaderboardRow) {
    show("leaderboard");
    for (int row = 1; row <= 10; ++row) {
        // The byte array has a name so that the pointer from constData() stays valid for the
        // lookup and the failure message.
        const QByteArray path =
            QStringLiteral("Canvas/LeaderboardUI/TempLeaderboard/LB%1/PlayerInfo")
                .arg(row)
                .toLatin1();
        QQuickItem* box = labelledBy(model(path.constData()));
        ASSERT_NE(box, nullptr) << "nothing shows " << path.constData();
        // A name that wrapped would make three lines and a lost score line would leave one; the
        // exact count catches both.
        EXPECT_EQ(textOf(box)->property("lineCount").toInt(), 2) << "name and score, row " << row;
        EXPECT_TRUE(area(box).contains(drawn(box))) << "row " << row;
    }
    // The scene's seventh row carries a 32-character name with a long title.
    QQuickItem* longRow = labelledBy(model("Canvas/LeaderboardUI/TempLeaderboard/LB7/PlayerInfo"));
    ASSERT_NE(longRow, nullptr);
    // A value below 1.0 shows that this row needed fitting, so the loop above has not met only
    // short texts.
    EXPECT_LT(longRow->property("fit").toReal(), 1.0);
}

TEST_F(TextFit, ALongPetNameInTheArenaStaysClearOfTheBackButton) {
    show("arena");
    QQuickItem* title = labelledBy(model("Canvas/BattleArena/EditTeam/PreviewPet/PetName"));
    QQuickItem* back = itemFor(model("Canvas/BattleArena/EditTeam/PreviewPet/BackButton"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(back, nullptr);
    // The drawn text is held against the button, not its box, since it is the text that must not
    // run underneath.
    EXPECT_FALSE(drawn(title).intersects(area(back)));
    EXPECT_TRUE(area(title).contains(drawn(title)));
}

TEST_F(TextFit, TheWheelShopsCurrentWheelStaysClearOfTheWheelsHelpAndCloseButtons) {
    show("wheel-shop");
    auto* shop = qobject_cast<economy::WheelBuy*>(model("Canvas/TheWheel/WheelBuy"));
    ASSERT_NE(shop, nullptr);
    QQuickItem* caption = labelledBy(model("Canvas/TheWheel/WheelBuy/CurrentWheel"));
    QQuickItem* help = itemFor(model("Canvas/TheWheel/SeasonalInfo"));
    QQuickItem* close = itemFor(model("Canvas/TheWheel/CloseButton"));
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(close, nullptr);
    for (const char* event :
         {"None", "Chinese NY", "Easter", "Pride", "Birthday", "Halloween", "Christmas"}) {
        SCOPED_TRACE(event);
        shop->_on_deny_button_pressed();
        qobject_cast<economy::TheWheel*>(model("Canvas/TheWheel"))->seasonal().Event =
            QLatin1String(event);
        // The event is set first, then Calibrate() runs, then two frames pass, so the caption
        // measured belongs to this event and not to the one before.
        shop->Calibrate();
        frames(2);
        EXPECT_EQ(textOf(caption)->property("lineCount").toInt(), 2);
        EXPECT_TRUE(area(caption).contains(drawn(caption)));
        EXPECT_FALSE(drawn(caption).intersects(area(help)));
        EXPECT_FALSE(drawn(caption).intersects(area(close)));
    }
}

TEST_F(TextFit, ALongTownNameKeepsThePopulationInItsBoxAndClearOfTheRenameButton) {
    show("town");
    auto* root = qobject_cast<core::GameManager*>(&sceneRoot());
    ASSERT_NE(root, nullptr);
    root->TownName = QStringLiteral("Wolfsbridge-upon-Marrow!"); // the longest name taken
    // The 24 characters must come back unchanged. If the name were cut or refused, the test would
    // measure a name that no town can have.
    ASSERT_EQ(economy::NameTown::acceptedName(root->TownName), root->TownName);
    qobject_cast<economy::TownView*>(model("Canvas/Town/TownSim"))->Calibrate();
    frames(2);
    QQuickItem* name = labelledBy(model("Canvas/Town/TownSim/TownNameCallout"));
    QQuickItem* rename = itemFor(model("Canvas/Town/TownSim/Button4"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(textOf(name)->property("lineCount").toInt(), 2) << "the name and the population";
    EXPECT_TRUE(area(name).contains(drawn(name)));
    EXPECT_FALSE(drawn(name).intersects(area(rename)));
}

TEST_F(TextFit, AHoardOfWheelTokensStaysOnItsLine) {
    show("wheel");
    auto* wheel = qobject_cast<economy::TheWheel*>(model("Canvas/TheWheel"));
    ASSERT_NE(wheel, nullptr);
    QQuickItem* tokens = labelledBy(model("Canvas/TheWheel/TokenCallout"));
    ASSERT_NE(tokens, nullptr);
    for (qint64 count : {0, 9999, 1234567}) {
        SCOPED_TRACE(count);
        wheel->WheelToken = count;
        // WheelToken is written directly, so the callout is refreshed by hand before it is
        // measured.
        wheel->refreshTokenCallout();
        frames(2);
        EXPECT_EQ(textOf(tokens)->property("lineCount").toInt(), 1);
        EXPECT_TRUE(area(tokens).contains(drawn(tokens)));
    }
}

TEST_F(TextFit, EveryPrizeFitsItsCallout) {
    show("wheel");
    auto* wheel = qobject_cast<economy::TheWheel*>(model("Canvas/TheWheel"));
    auto* root = qobject_cast<core::GameManager*>(&sceneRoot());
    ASSERT_NE(wheel, nullptr);
    wheel->SkipAnimation(QStringLiteral("Town"));
    frames(2);
    QQuickItem* callout = labelledBy(model("Canvas/TheWheel/RewardCallout/RichTextLabel"));
    ASSERT_NE(callout, nullptr);
    for (const char* event :
         {"None", "Chinese NY", "Easter", "Pride", "Birthday", "Halloween", "Christmas"}) {
        // Seven events with three prizes give 21 texts, all measured in the one callout item found
        // above.
        for (const char* prize : {"Title", "Pet", "Town"}) {
            SCOPED_TRACE(std::string(event) + " " + prize);
            wheel->seasonal().Event = QLatin1String(event);
            wheel->SkipAnimation(QLatin1String(prize));
            frames(2);
            EXPECT_TRUE(area(callout).contains(drawn(callout)));
        }
    }
    // Immaculate gear, doubled by the Goblin.
    for (auto& slot : root->Slots)
        slot.second = 67108864;
    frames(1);
    // The slots and the multiplier are both set before SkipAnimation(), so they are in place when
    // the Gold prize is shown.
    wheel->GoblinMultiplier = 2;
    wheel->SkipAnimation(QStringLiteral("Gold"));
    frames(2);
    EXPECT_TRUE(area(callout).contains(drawn(callout)));
}
