/*
 * Implements the desktop device calls through Qt, keeping the sound effects in a cache that the
 * platform object owns and fills on first use.
 */
#include "engine/platform.h"

#include <QDesktopServices>
#include <QHash>
#include <QSoundEffect>
#include <QSysInfo>
#include <QUrl>
#include <memory>

namespace engine {

struct DesktopPlatform::Sounds {
    QHash<QString, std::shared_ptr<QSoundEffect>> effects;
};

DesktopPlatform::DesktopPlatform() : sounds_(new Sounds) {}
DesktopPlatform::~DesktopPlatform() {
    delete sounds_;
}

QString DesktopPlatform::osName() const {
    const QString os = QSysInfo::productType();
    if (os == u"android") return QStringLiteral("Android");
    if (os == u"windows") return QStringLiteral("Windows");
    if (os == u"macos" || os == u"osx") return QStringLiteral("macOS");
    // Linux systems report the name of their distribution here, so any product not matched above
    // counts as Linux.
    return QStringLiteral("Linux");
}

void DesktopPlatform::openUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

void DesktopPlatform::playSound(const QString& name) {
    // A new name inserts a null entry, which the reference lets the block below fill in place;
    // later calls replay the same effect.
    auto& effect = sounds_->effects[name];
    if (!effect) {
        effect = std::make_shared<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc:/assets/sounds/%1.wav").arg(name)));
    }
    effect->play();
}

} // namespace engine
