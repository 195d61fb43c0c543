// brimvale-screenshot: renders what the game shows into a PNG, without a display.
//
//   brimvale-screenshot [--scene main] [--qml engine/MarkupSample.qml] [--size 720x1280]
//                       [--frames 60] [--out shot.png]
//
// Without --qml it shows the game window on the scene given by --scene (the login screen,
// as the game opens, when none is given); with --qml it shows that file of the QML module
// alone, after switching to --scene so that the views find their models. Every frame advances the
// game's frame loop and the animations by 1/60 s, so the picture is the same on every run.
#include "account/request_channel.h"
#include "app/app_host.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"

#include <QAnimationDriver>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Animation time that moves only when told to, one frame at a time.
class StepDriver : public QAnimationDriver {
public:
    void step() {
        elapsed_ += 1000 / 60;
        advance();
    }
    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
};

// A scene's requests go to the local server, and a player sees the screen its answers leave
// (the login screen's message of the day, a save banner's outcome), however fast this machine
// answers. So the picture waits for every request in flight before each frame; the channels'
// own time-out bounds that, and the limit here only keeps a broken build from hanging.
void awaitAnswers(QObject* sceneRoot) {
    if (!sceneRoot) return;
    const auto busy = [sceneRoot] {
        const auto channels = sceneRoot->findChildren<account::RequestChannel*>();
        return std::any_of(channels.begin(), channels.end(),
                           [](const account::RequestChannel* c) { return c->busy(); });
    };
    QElapsedTimer waited;
    waited.start();
    while (busy() && waited.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

int fail(const QString& message) {
    std::fprintf(stderr, "brimvale-screenshot: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brimvale"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Writes a PNG of a scene or a view."));
    args.addHelpOption();
    const QCommandLineOption sceneOpt(QStringLiteral("scene"), QStringLiteral("Scene to show."),
                                      QStringLiteral("name"));
    const QCommandLineOption qmlOpt(QStringLiteral("qml"),
                                    QStringLiteral("View to show alone (module-relative file)."),
                                    QStringLiteral("file"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("PNG to write."),
                                    QStringLiteral("file"), QStringLiteral("screenshot.png"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("Window size."),
                                     QStringLiteral("WxH"), QStringLiteral("720x1280"));
    const QCommandLineOption framesOpt(QStringLiteral("frames"),
                                       QStringLiteral("Frames to run before the picture."),
                                       QStringLiteral("N"), QStringLiteral("2"));
    args.addOptions({sceneOpt, qmlOpt, outOpt, sizeOpt, framesOpt});
    args.process(application);

    const QStringList wh = args.value(sizeOpt).split(u'x');
    const QSize size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    if (size.isEmpty()) return fail(QStringLiteral("--size wants WxH, e.g. 720x1280"));
    bool framesOk = false;
    const int frames = args.value(framesOpt).toInt(&framesOk);
    if (!framesOk || frames < 1) return fail(QStringLiteral("--frames wants a whole number >= 1"));

    StepDriver driver;
    driver.install();

    engine::FrameLoop loop;
    engine::Rng rng(20240601);
    engine::ManualClock clock;
    engine::RecordingPlatform platform;
    app::AppHost host({loop, rng, clock, platform});

    // Like the game, the window opens on the login screen unless told otherwise.
    const QString scene = args.isSet(sceneOpt) ? args.value(sceneOpt) : QStringLiteral("login");
    const bool byDefault = !args.isSet(qmlOpt) && host.scenes().names().contains(scene);
    if ((args.isSet(sceneOpt) || byDefault) && !host.scenes().switchTo(scene)) {
        return fail(QStringLiteral("no scene \"%1\"; scenes: %2")
                        .arg(scene, host.scenes().names().join(u", ")));
    }

    QQuickWindow* window = nullptr;
    std::unique_ptr<QQuickWindow> ownWindow;
    std::unique_ptr<QObject> view;
    if (!args.isSet(qmlOpt)) {
        if (!host.load()) return fail(QStringLiteral("the game window did not load"));
        window = qobject_cast<QQuickWindow*>(host.qml().rootObjects().constFirst());
        if (!window) return fail(QStringLiteral("the game window is no window"));
    } else {
        const QUrl url(QStringLiteral("qrc:/Brimvale/") + args.value(qmlOpt));
        QQmlComponent component(&host.qml(), url);
        view.reset(component.create());
        if (!view) return fail(component.errorString());
        window = qobject_cast<QQuickWindow*>(view.get());
        if (!window) {
            auto* item = qobject_cast<QQuickItem*>(view.get());
            if (!item) return fail(QStringLiteral("%1 is no item").arg(url.toString()));
            ownWindow = std::make_unique<QQuickWindow>();
            ownWindow->setColor(Qt::black);
            item->setParentItem(ownWindow->contentItem());
            window = ownWindow.get();
        }
    }
    window->resize(size);
    window->show();
    // The picture of the contacting overlay is taken while the server is still silent.
    const bool awaits = scene != u"login-contacting";
    for (int i = 0; i < frames; ++i) {
        if (awaits) awaitAnswers(host.scenes().root());
        loop.advance(1);
        driver.step();
        QCoreApplication::processEvents();
    }
    const QImage image = window->grabWindow();
    const QString out = args.value(outOpt);
    if (image.isNull() || !image.save(out)) return fail(QStringLiteral("could not write ") + out);
    std::printf("%s %dx%d\n", qPrintable(out), image.width(), image.height());
    view.reset();
    return 0;
}
