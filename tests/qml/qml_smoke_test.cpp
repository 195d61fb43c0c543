// Loads every QML file of the game offscreen, with the game's own context (the scene
// switcher on the file's own scene, or the main scene), and fails on any QML warning (see
// qt_test_main).
//
// A file that another file uses as a type is compiled here but built only inside its
// users, where its properties are set as the game sets them.
#include "app/app_host.h"
#include "core/game_manager.h"
#include "engine/clock.h"
#include "engine/control.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "scene/main_scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct QmlFile {
    std::string path; // relative to the module: "engine/MarkupSample.qml"
};

void PrintTo(const QmlFile& file, std::ostream* os) {
    *os << file.path;
}

std::vector<QmlFile> qmlFiles() {
    std::vector<QmlFile> files;
    const QDir root(QStringLiteral(BRIMVALE_QML_DIR));
    QDirIterator it(root.path(), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back({root.relativeFilePath(it.next()).toStdString()});
    std::sort(files.begin(), files.end(),
              [](const QmlFile& a, const QmlFile& b) { return a.path < b.path; });
    return files;
}

// Whether another file of the module writes "<Name> {".
bool usedByAnotherFile(const QmlFile& file) {
    const QString name = QFileInfo(QString::fromStdString(file.path)).completeBaseName();
    const QRegularExpression use(QStringLiteral("(^|[^\\w.])%1\\s*\\{").arg(name));
    for (const QmlFile& other : qmlFiles()) {
        if (other.path == file.path) continue;
        QFile f(QStringLiteral(BRIMVALE_QML_DIR "/") + QString::fromStdString(other.path));
        if (f.open(QIODevice::ReadOnly) && use.match(QString::fromUtf8(f.readAll())).hasMatch())
            return true;
    }
    return false;
}

void settle(int frames, engine::FrameLoop& loop) {
    for (int i = 0; i < frames; ++i) {
        loop.advance(1);
        QCoreApplication::processEvents();
    }
}

class QmlSmoke : public testing::TestWithParam<QmlFile> {};

} // namespace

struct Game {
    engine::FrameLoop loop;
    engine::Rng rng{20240601};
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    std::unique_ptr<app::AppHost> host =
        std::make_unique<app::AppHost>(engine::Services{loop, rng, clock, platform});

    Game() {
        if (host->scenes().names().contains(QStringLiteral("main"))) return;
        // Until the game registers its main scene, the views bind to a bare main scene root.
        host->scenes().registerScene(QStringLiteral("main"), QString(), [this]() {
            auto root = std::make_unique<scene::MainScene>(host->services());
            root->_ready();
            return std::unique_ptr<QObject>(std::move(root));
        });
    }
};

TEST_P(QmlSmoke, LoadsWithoutWarnings) {
    Game game;
    engine::FrameLoop& loop = game.loop;
    std::unique_ptr<app::AppHost>& host = game.host;
    // A scene's own view is shown on that scene; every other view on the main scene.
    QString scene = QStringLiteral("main");
    for (const QString& name : host->scenes().names()) {
        if (host->scenes().switchTo(name) &&
            host->scenes().view() == QString::fromStdString(GetParam().path))
            scene = name;
    }
    ASSERT_TRUE(host->scenes().switchTo(scene));

    const QUrl url(QStringLiteral("qrc:/Brimvale/") + QString::fromStdString(GetParam().path));
    QQmlComponent component(&host->qml(), url);
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    if (!usedByAnotherFile(GetParam())) {
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        std::unique_ptr<QQuickWindow> ownWindow;
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        if (!window) {
            auto* item = qobject_cast<QQuickItem*>(object.get());
            ASSERT_TRUE(item) << "neither a window nor an item";
            ownWindow = std::make_unique<QQuickWindow>();
            item->setParentItem(ownWindow->contentItem());
            window = ownWindow.get();
        }
        window->resize(720, 1280);
        window->show();
        settle(3, loop);
        EXPECT_FALSE(window->grabWindow().isNull());
        object.reset();
        ownWindow.reset();
    }
    host.reset();
}

// This Qt's Loader refuses a component declared in a file that binds its components, and
// says so only when it becomes active, which in a test it may never do (the easter-egg
// music plays only on a machine with a sound output): a bound file builds its parts with
// a repeater of one instead.
TEST(QmlFiles, NoBoundFileHandsALoaderAComponentOfItsOwn) {
    const QRegularExpression bound(QStringLiteral("^pragma ComponentBehavior: Bound"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression loadsOwn(QStringLiteral("\\bsourceComponent\\s*:"));
    for (const QmlFile& file : qmlFiles()) {
        QFile f(QStringLiteral(BRIMVALE_QML_DIR "/") + QString::fromStdString(file.path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.path;
        const QString text = QString::fromUtf8(f.readAll());
        if (bound.match(text).hasMatch())
            EXPECT_FALSE(loadsOwn.match(text).hasMatch()) << file.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, QmlSmoke, testing::ValuesIn(qmlFiles()),
                         [](const testing::TestParamInfo<QmlFile>& info) {
                             std::string name = info.param.path;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The main screen builds each parked panel the first time it comes onto the screen, so the
// file's own test above builds none of them: here every one is brought on and built with
// the main scene's models, warnings failing as above.
TEST(QmlSmokePanels, EveryParkedPanelBuildsOnceOnTheScreen) {
    Game game;
    ASSERT_TRUE(game.host->scenes().switchTo(QStringLiteral("main")));
    QQmlComponent component(&game.host->qml(),
                            QUrl(QStringLiteral("qrc:/Brimvale/core/MainScene.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    QQuickWindow window;
    qobject_cast<QQuickItem*>(object.get())->setParentItem(window.contentItem());
    window.resize(720, 1280);
    window.show();
    settle(3, game.loop);

    std::vector<QQuickItem*> holders;
    for (QQuickItem* item : object->findChildren<QQuickItem*>())
        if (QByteArray(item->metaObject()->className()).startsWith("ParkedPanel"))
            holders.push_back(item);
    ASSERT_GE(holders.size(), 19u);
    // The holder's repeater comes first; the panel it builds stands after it.
    auto panelOf = [](QQuickItem* holder) { return holder->childItems().value(1); };
    for (QQuickItem* holder : holders) {
        EXPECT_EQ(panelOf(holder), nullptr) << "built while parked";
        auto* model = holder->property("model").value<engine::Control*>();
        ASSERT_NE(model, nullptr);
        model->setPosition(QPointF(0, 180));
    }
    settle(3, game.loop);
    for (QQuickItem* holder : holders) {
        EXPECT_NE(panelOf(holder), nullptr);
        EXPECT_TRUE(holder->isVisible());
        holder->property("model").value<engine::Control*>()->setPosition(QPointF(1180, 188));
    }
    settle(3, game.loop);
    for (QQuickItem* holder : holders) {
        EXPECT_NE(panelOf(holder), nullptr) << "kept once built";
        EXPECT_FALSE(holder->isVisible()) << "drawn while parked";
    }
    EXPECT_FALSE(window.grabWindow().isNull());
    object.reset();
}
