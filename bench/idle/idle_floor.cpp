// idle_floor: the cheapest window the game could be, for the idle benchmark to compare the
// game with. A window of the game's size with one caption changed once a second and, with
// --shapes N, N shapes drifting down, moved --rate times a second.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// The shapes' motion hangs on one number, fall, which runs from 0 to 1 in about 16 seconds
// whatever the rate, because each tick adds its own interval / 16000: at 60 moves a second the
// interval rounds to 17 ms, a step of 17 / 16000. The speeds are the whole numbers 1 to 3, so a
// shape's height does not jump when fall wraps.
const char* const kWindow = R"(
import QtQuick
import QtQuick.Window

Window {
    width: 405
    height: 720
    visible: true
    color: "#1b1424"
    title: "idle floor"

    property int seconds: 0
    property real fall: 0

    Text {
        x: 6
        y: 2
        color: "#a09aa8"
        font.pixelSize: 14
        text: "FPS: " + seconds
    }
    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: ++seconds
    }
    Timer {
        interval: Math.round(1000 / shapeRate)
        running: shapeCount > 0
        repeat: true
        onTriggered: fall = (fall + interval / 16000) % 1
    }
    Repeater {
        model: shapeCount
        Rectangle {
            required property int index
            readonly property real speed: 1 + index % 3
            readonly property real phase: index * 0.37 % 1
            width: 15 + index % 3 * 3
            height: width
            radius: 4
            color: "#705fcf7a"
            x: (index * 29 + 10) % 388 + 8 * Math.sin((fall * speed + phase) * 6.283 * 2)
            y: ((fall * speed + phase) % 1) * 760 - 20
        }
    }
}
)";

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption shapes(QStringLiteral("shapes"), QStringLiteral("Drifting shapes."),
                                    QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("Moves a second."),
                                  QStringLiteral("hz"), QStringLiteral("60"));
    args.addOptions({shapes, rate});
    args.process(application);

    QQmlApplicationEngine engine;
    // Set before the load, as the bindings read both names while the window is created. Text that
    // is no number gives 0: no shapes, and their timer stays off.
    engine.rootContext()->setContextProperty(QStringLiteral("shapeCount"),
                                             args.value(shapes).toInt());
    // At least 1, since the timer divides 1000 by it; --rate 0 moves the shapes once a second.
    engine.rootContext()->setContextProperty(QStringLiteral("shapeRate"),
                                             qMax(1, args.value(rate).toInt()));
    engine.loadData(kWindow);
    // Without a root object the window failed to load, and the event loop would wait with nothing
    // to close.
    return engine.rootObjects().isEmpty() ? 1 : application.exec();
}
