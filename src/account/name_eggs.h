#pragma once

#include "engine/label.h"
#include "engine/services.h"
#include "engine/sprite.h"

#include <QString>

namespace core {
class GameManager;
}

namespace account {

class SaveManager;

// The analytics and push-notification start "AnalyticsStart". The service's application id
// and secret key are settings of the build (the environment variables BRIMVALE_ANALYTICS_ID
// and BRIMVALE_ANALYTICS_KEY), never part of the game's code; the key is never shown or
// logged.
class AnalyticsStart : public engine::Node {
    Q_OBJECT
public:
    static inline const QString kVersion = QStringLiteral("0.1");

    AnalyticsStart(engine::Platform& platform, QString appId, QString key, QObject* parent);
    // The build's settings, read from the environment.
    static QString settingAppId();
    static QString settingKey();
    // An id of 9 letters, digits and underscores and a key of 64 letters and digits, as the
    // service issues them.
    static bool wellFormed(const QString& appId, const QString& key);

    // Starts the service on Android when both settings are present; nothing elsewhere.
    // True when it was started.
    bool _ready();

private:
    engine::Platform& platform_;
    QString appId_;
    QString key_;
};

// The label "CorvinaEasteregg": hidden until the account store marks the old save of that
// one player, checked every frame.
class CorvinaEasteregg : public engine::Label {
    Q_OBJECT
public:
    CorvinaEasteregg(engine::FrameLoop& loop, const SaveManager& saves, QObject* parent);
    void _physics_process();

private:
    const SaveManager& saves_;
};

// The sprite "langrief": shown at its start to the player named exactly "Gravelmoss", on one
// start in ten.
class Langrief : public engine::Sprite {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("Gravelmoss");

    explicit Langrief(QObject* parent);
    void _ready(engine::RandomSource& rng, const QString& username);
};

// Puts the two name eggs and the analytics start on the main screen and starts them.
void startNameEggs(core::GameManager& root, const SaveManager& saves);

} // namespace account
