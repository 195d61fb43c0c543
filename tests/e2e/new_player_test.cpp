// A new player's first session and return, through the real window: register a generated
// account, sign in, grind until loot drops, save, leave, sign in again, and find the game as
// it was left.
#include "account/account_services.h"
#include "account/login_handler.h"
#include "account/save_record.h"
#include "account/save_upload.h"
#include "app/app_host.h"
#include "core/game_manager.h"
#include "core/loot_log.h"
#include "engine/button.h"
#include "engine/check_box.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/label.h"
#include "engine/line_edit.h"
#include "engine/platform.h"
#include "engine/rich_label.h"
#include "scripted_rng.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QJsonValue& value, std::ostream* os) {
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

const QString kToken = QStringLiteral("TESTS-123456789");

// The game window on a set clock and a seeded random source, one frame per step, with a
// player who clicks what the views show.
class Player {
public:
    Player() {
        rng.fallBackTo(20260101);
        host.scenes().switchTo(QStringLiteral("login"));
        EXPECT_TRUE(host.load());
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().value(0));
        if (!window) return;
        // One design pixel to one window pixel.
        window->resize(720, 1280);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    QTemporaryDir dir;
    account::DataFolder data{dir.filePath("user data")};
    account::AccountServices accounts{account::ServerSettings{"", kToken}, data};
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host{{loop, rng, clock, platform}, &accounts};
    QQuickWindow* window = nullptr;

    QObject* root() { return host.scenes().root(); }
    template <class T> T* model(const QString& path) {
        auto* node = qobject_cast<engine::Node*>(root());
        return node ? node->find<T>(path) : nullptr;
    }

    // One frame of the game and whatever replies and repaints are due.
    void frame() {
        loop.advance(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Frames until `done` holds; false after `frames` frames.
    bool until(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            frame();
            QTest::qWait(1);
        }
        return done();
    }

    // The view item that shows `target`: the one whose "target" is that model.
    QQuickItem* itemFor(QObject* target) const {
        if (!window || !target) return nullptr;
        return itemFor(target, window->contentItem());
    }
    static QQuickItem* itemFor(QObject* target, QQuickItem* below) {
        for (QQuickItem* item : below->childItems()) {
            if (!item->isVisible()) continue;
            if (item->property("target").value<QObject*>() == target) return item;
            if (QQuickItem* found = itemFor(target, item)) return found;
        }
        return nullptr;
    }
    // A click of the mouse on the middle of what shows `target`.
    void clickOn(QObject* target) {
        QQuickItem* item = itemFor(target);
        ASSERT_NE(item, nullptr) << "nothing on screen shows "
                                 << (target ? target->objectName().toStdString() : "null");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        ASSERT_TRUE(window->contentItem()->contains(centre)) << "off screen";
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        frame();
    }
    void clickOn(const QString& path) { clickOn(model<engine::Button>(path)); }

    // Saves a picture of the window when BRIMVALE_SCREENSHOTS names a folder.
    void picture(const QString& name) {
        const QString folder = qEnvironmentVariable("BRIMVALE_SCREENSHOTS");
        if (folder.isEmpty() || !window) return;
        for (int i = 0; i < 30; ++i)
            frame();
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grabWindow().save(QDir(folder).filePath(name)));
    }

    account::LoginHandler* login() { return qobject_cast<account::LoginHandler*>(root()); }
    core::GameManager* game() { return qobject_cast<core::GameManager*>(root()); }
};

// Everything the save carries but the moment it was made.
QJsonObject savedState(core::GameManager& game) {
    QJsonObject record = account::saveRecord(game, 0);
    record.remove(QStringLiteral("TimeSince"));
    return record;
}

qint64 gearSum(const core::GameManager& game) {
    qint64 sum = 0;
    for (const auto& slot : game.Slots)
        sum += slot.second;
    return sum;
}

TEST(NewPlayer, RegistersGrindsSavesLeavesAndComesBackToTheSameGame) {
    Player p;
    ASSERT_NE(p.window, nullptr);
    ASSERT_NE(p.login(), nullptr);
    ASSERT_TRUE(p.until([&] { return !p.login()->ContactingServer().visible(); }))
        << "the world reply opens sign-in";
    p.picture(QStringLiteral("login.png"));

    // The help screens open and close from the option screen.
    p.clickOn("LoginWindow/SelectOption/WhyAccount");
    ASSERT_TRUE(p.login()->MigratingSave().visible());
    p.picture(QStringLiteral("login-help.png"));
    p.clickOn("LoginWindow/MigratingSave/BackMigrate");
    ASSERT_TRUE(p.login()->SelectOption().visible());

    // A generated account, registered as shown.
    p.clickOn("LoginWindow/SelectOption/RegisterButton2");
    ASSERT_TRUE(p.login()->AutoRegister().visible());
    const QString name = p.login()->AutoUsername().text();
    ASSERT_FALSE(name.isEmpty());
    p.picture(QStringLiteral("login-quick-account.png"));
    p.clickOn("LoginWindow/AutoRegister/AutoRegisterAccount");
    ASSERT_TRUE(p.until([&] { return p.login()->LoginForm().visible(); }))
        << p.login()->AutoRegisterErrorCode().text().toStdString();
    EXPECT_EQ(p.login()->LoginUsername().text(), name);
    p.picture(QStringLiteral("login-form.png"));

    p.clickOn("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(p.until([&] {
        return p.game() && p.itemFor(p.model<engine::Button>("Canvas/GrindBox/GrindButton"));
    })) << p.login()->ErrorCode().text().toStdString();
    core::GameManager& first = *p.game();
    EXPECT_EQ(first.Username, name);
    // The start's own upload goes through and its banner slides away.
    account::SaveUpload& upload = *first.saveUpload();
    auto* bannerBox = p.model<engine::Control>("Canvas/Savefade");
    ASSERT_NE(bannerBox, nullptr);
    ASSERT_TRUE(p.until([&] {
        return first.CurrentlySaving == 0 && !upload.savePending() && !bannerBox->sliding() &&
               bannerBox->position() == account::SaveUpload::kBannerHidden;
    }));
    p.picture(QStringLiteral("after-sign-in.png"));

    // Grind until the first piece of gear drops.
    const qint64 startGear = gearSum(first);
    auto* grind = p.model<engine::Button>("Canvas/GrindBox/GrindButton");
    for (int i = 0; i < 3000 && gearSum(first) == startGear; ++i)
        p.clickOn(grind);
    ASSERT_GT(gearSum(first), startGear) << "no loot after 3000 grinds";
    EXPECT_FALSE(first.lootLog().text().isEmpty());

    // Save by the menu's save entry, and wait for the banner to say it is done.
    auto* save = p.model<engine::Button>("Canvas/Navigation/VboxRight/SaveButton");
    ASSERT_NE(save, nullptr);
    p.clickOn("Canvas/Navigation/MenuButton");
    ASSERT_TRUE(p.until([&] {
        return p.itemFor(save) &&
               !first.canvas()->find<engine::Control>("Navigation/VboxRight")->sliding();
    }));
    p.clickOn(save);
    auto* banner = p.model<engine::RichLabel>("Canvas/Savefade/Label");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(first.CurrentlySaving, 1);
    ASSERT_TRUE(p.until([&] { return banner->text() == "[center]Saved Game"; }))
        << banner->text().toStdString();
    const QJsonObject left = savedState(first);

    // Leave the scene, as the profile's log-out does, and sign in again from the login that
    // the generated account remembered.
    p.host.logOut();
    EXPECT_TRUE(p.accounts.saveManager().Username.isEmpty());
    EXPECT_TRUE(p.accounts.saveManager().FetchedData.isEmpty());
    ASSERT_TRUE(p.until([&] { return p.login() && !p.login()->ContactingServer().visible(); }));
    EXPECT_TRUE(p.login()->LoginForm().visible());
    EXPECT_EQ(p.login()->LoginUsername().text(), name);
    p.clickOn("LoginWindow/Login/SigninButton");
    ASSERT_TRUE(p.until([&] { return p.game() != nullptr; }))
        << p.login()->ErrorCode().text().toStdString();
    ASSERT_TRUE(p.until([&] {
        return p.itemFor(p.model<engine::Button>("Canvas/GrindBox/GrindButton")) != nullptr;
    }));

    const QJsonObject back = savedState(*p.game());
    for (auto it = left.begin(); it != left.end(); ++it)
        EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(back.keys(), left.keys());
}

TEST(NewPlayer, APhoneShowsTheLoginScreenStretchedToTheWindow) {
    QTemporaryDir dir;
    account::AccountServices accounts{account::ServerSettings{"", kToken},
                                      account::DataFolder(dir.filePath("user data"))};
    engine::FrameLoop loop;
    testing_support::ScriptedRng rng;
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    platform.os = QStringLiteral("Android");
    app::AppHost host({loop, rng, clock, platform}, &accounts);
    host.aspect().setMode(app::AspectWindow::KeepProportions);
    rng.expect(0, 9, 0); // the overlay's gear icon
    ASSERT_TRUE(host.scenes().switchTo(QStringLiteral("login")));
    EXPECT_EQ(host.aspect().mode(), app::AspectWindow::Stretch);
}

} // namespace
