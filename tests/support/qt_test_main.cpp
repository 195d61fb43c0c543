// gtest entry point for tests that need a Qt application object. Runs offscreen with the
// software renderer so that views can be built without a display. Any Qt warning fails
// the running test: a view bound to a missing property is a bug.
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler previousHandler = nullptr;

void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        if (testing::UnitTest::GetInstance()->current_test_info())
            ADD_FAILURE() << "Qt warning: " << message.toStdString();
    }
    if (previousHandler) previousHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    previousHandler = qInstallMessageHandler(failOnWarnings);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
