#include "app/app_host.h"

#include "app/scenes.h"
#include "engine/quick/quick_types.h"

#include <QQmlContext>

namespace app {

AppHost::AppHost(engine::Services services)
    : services_(services), qml_(std::make_unique<QQmlApplicationEngine>()) {
    engine::registerQuickTypes();
    qml_->rootContext()->setContextProperty(QStringLiteral("Scenes"), &scenes_);
    qml_->rootContext()->setContextProperty(QStringLiteral("AspectWindow"), &aspect_);
    registerScenes(*this);
}

AppHost::~AppHost() {
    // The views go first: they hold bindings to the scene models.
    qml_.reset();
}

bool AppHost::load() {
    qml_->load(QUrl(QStringLiteral("qrc:/Brimvale/app/Main.qml")));
    return !qml_->rootObjects().isEmpty();
}

} // namespace app
