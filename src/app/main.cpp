#include "account/account_services.h"
#include "app/app_host.h"
#include "app/bench_sign_in.h"
#include "app/frame_driver.h"
#include "app/game_closer.h"
#include "app/render_path.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brimvale"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brimvale"));
    app::chooseRenderPath();

    engine::FrameLoop loop;
    engine::Rng rng = engine::Rng::seededFromSystem();
    engine::SystemClock clock;
    engine::DesktopPlatform platform;
    // The account store and the server connection outlive every scene; an empty server
    // address starts the local server here.
    account::AccountServices accountServices(account::ServerSettings::load());
    app::AppHost host({loop, rng, clock, platform}, &accountServices);
    // Closing the window or stopping the process saves first, for a few seconds at most.
    // exit(), not quit(): quit() first asks the windows to close, which the closer holds.
    // The signals are heard from here on, so a stop during the views' load still ends cleanly.
    app::GameCloser closer(host, [] { QCoreApplication::exit(0); });
    closer.watchSignals();
    // Only the idle benchmark passes this: it signs a fresh quick account in by itself.
    std::unique_ptr<app::BenchSignIn> benchSignIn;
    if (QGuiApplication::arguments().contains(QStringLiteral("--bench-sign-in")))
        benchSignIn = std::make_unique<app::BenchSignIn>(host.scenes(), loop);
    // Every run opens on the login screen.
    host.scenes().switchTo(QStringLiteral("login"));
    if (!host.load()) return 1;
    if (benchSignIn)
        benchSignIn->watch(*qobject_cast<QQuickWindow*>(host.qml().rootObjects().constFirst()));
    closer.watch(qobject_cast<QWindow*>(host.qml().rootObjects().value(0)));

    app::FrameDriver driver(loop);
    driver.start();
    return application.exec();
}
