#include "app/app_host.h"

#include "account/account_services.h"
#include "app/scenes.h"
#include "engine/quick/quick_types.h"

// Generated from the QML_ELEMENT declarations of this folder by qt_add_qml_module.
void qml_register_types_Brimvale_App();

namespace app {

namespace {
const char* const kHost = "brimvaleHost";
}

AppHost::AppHost(engine::Services services, account::AccountServices* accounts)
    : services_(services), accounts_(accounts), qml_(std::make_unique<QQmlApplicationEngine>()) {
    engine::registerQuickTypes();
    qml_register_types_Brimvale_App();
    qml_->setProperty(kHost, QVariant::fromValue(static_cast<void*>(this)));
    registerScenes(*this);
}

AppHost::~AppHost() {
    // The views go first: they hold bindings to the scene models. The scene and its request
    // channels go before the account side they talk through.
    qml_.reset();
    scenes_.clear();
}

AppHost& AppHost::of(QQmlEngine* qml) {
    return *static_cast<AppHost*>(qml->property(kHost).value<void*>());
}

account::AccountServices& AppHost::accounts() {
    if (!accounts_) {
        ownData_ = std::make_unique<QTemporaryDir>();
        const account::ServerSettings local{QString(),
                                            account::ServerSettings::fromBuild().developerToken};
        ownAccounts_ = std::make_unique<account::AccountServices>(
            local, account::DataFolder(ownData_->filePath(QStringLiteral("user data"))));
        accounts_ = ownAccounts_.get();
    }
    return *accounts_;
}

void AppHost::logOut() {
    accounts().saveManager().logOut();
    scenes_.switchTo(QStringLiteral("login"));
}

bool AppHost::load() {
    qml_->load(QUrl(QStringLiteral("qrc:/Brimvale/app/Main.qml")));
    return !qml_->rootObjects().isEmpty();
}

} // namespace app
