// Long names in the real window (offscreen): they stay inside their boxes instead of
// pushing a line out of sight or running under a button.
#include "app/app_host.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/random.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class TextFit : public ::testing::Test {
protected:
    void show(const char* scene) {
        ASSERT_TRUE(host.scenes().switchTo(QString::fromLatin1(scene)));
        ASSERT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(720, 1280);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (int i = 0; i < 5; ++i) {
            loop.advance(1);
            QCoreApplication::processEvents();
        }
    }
    QObject* model(const QString& path) {
        return qobject_cast<engine::Node*>(host.scenes().root())->find(path);
    }
    // The visible item whose `property` is `target`.
    QQuickItem* itemFor(const char* property, QObject* target, QQuickItem* below = nullptr) {
        for (QQuickItem* item : (below ? below : window->contentItem())->childItems()) {
            if (!item->isVisible()) continue;
            if (item->property(property).value<QObject*>() == target) return item;
            if (QQuickItem* found = itemFor(property, target, item)) return found;
        }
        return nullptr;
    }
    // The text item of a box: the box itself, or the text a fitted box holds.
    static QQuickItem* textOf(QQuickItem* box) {
        return box->property("fit").isValid() ? box->childItems().value(0) : box;
    }
    // Where the text of a box is drawn, in window coordinates, all of its lines.
    QRectF drawn(QQuickItem* box) {
        QQuickItem* text = textOf(box);
        const qreal h = std::max(text->height(), text->property("contentHeight").toReal());
        return text->mapRectToScene(QRectF(0, 0, text->width(), h));
    }
    QRectF area(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    engine::FrameLoop loop;
    engine::Rng rng{20260101};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}};
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(TextFit, ALongNameAndTitleKeepTheScoreLineInItsLeaderboardRow) {
    show("leaderboard");
    for (int row = 1; row <= 10; ++row) {
        const QString path =
            QStringLiteral("Canvas/LeaderboardUI/TempLeaderboard/LB%1/PlayerInfo").arg(row);
        QQuickItem* box = itemFor("label", model(path));
        ASSERT_NE(box, nullptr) << "nothing shows " << path.toStdString();
        EXPECT_EQ(textOf(box)->property("lineCount").toInt(), 2) << "name and score, row " << row;
        EXPECT_TRUE(area(box).contains(drawn(box))) << "row " << row;
    }
    // The scene's seventh row carries a 32-character name with a long title.
    QQuickItem* longRow =
        itemFor("label", model("Canvas/LeaderboardUI/TempLeaderboard/LB7/PlayerInfo"));
    ASSERT_NE(longRow, nullptr);
    EXPECT_LT(longRow->property("fit").toReal(), 1.0);
}

TEST_F(TextFit, ALongPetNameInTheArenaStaysClearOfTheBackButton) {
    show("arena");
    QQuickItem* title = itemFor("label", model("Canvas/BattleArena/EditTeam/PreviewPet/PetName"));
    QQuickItem* back =
        itemFor("target", model("Canvas/BattleArena/EditTeam/PreviewPet/BackButton"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(drawn(title).intersects(area(back)));
    EXPECT_TRUE(area(title).contains(drawn(title)));
}
