/*
 * Sets up two small surprises for particular players and the Android analytics start, all from
 * startNameEggs. One surprise keeps watching the account store on every frame, while the other
 * decides once from the player's name and a random draw. Analytics starts only when both
 * environment settings pass the format check.
 */
#include "account/name_eggs.h"

#include "account/save_manager.h"
#include "core/game_manager.h"
#include "engine/frame_loop.h"
#include "engine/platform.h"
#include "engine/random.h"

#include <QRegularExpression>

namespace account {

AnalyticsStart::AnalyticsStart(engine::Platform& platform, QString appId, QString key,
                               QObject* parent)
    : engine::Node(QStringLiteral("AnalyticsStart"), parent), platform_(platform),
      appId_(std::move(appId)), key_(std::move(key)) {}

QString AnalyticsStart::settingAppId() {
    // An unset variable reads as empty text, which wellFormed refuses, and trimming keeps a stray
    // line end from failing the check.
    return qEnvironmentVariable("BRIMVALE_ANALYTICS_ID").trimmed();
}
QString AnalyticsStart::settingKey() {
    return qEnvironmentVariable("BRIMVALE_ANALYTICS_KEY").trimmed();
}

bool AnalyticsStart::wellFormed(const QString& appId, const QString& key) {
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_]{9}$"));
    static const QRegularExpression secret(QStringLiteral("^[A-Za-z0-9]{64}$"));
    return id.match(appId).hasMatch() && secret.match(key).hasMatch();
}

bool AnalyticsStart::_ready() {
    if (platform_.osName() != u"Android" || !wellFormed(appId_, key_)) return false;
    // The platform layer starts the service and then its push notifications.
    platform_.startAnalytics(appId_, key_);
    return true;
}

CorvinaEasteregg::CorvinaEasteregg(engine::FrameLoop& loop, const SaveManager& saves,
                                   QObject* parent)
    : engine::Label(QStringLiteral("CorvinaEasteregg"), parent), saves_(saves) {
    setText(QStringLiteral("Welcome back, old friend :3"));
    hide();
    loop.onFrame(this, [this](double) { _physics_process(); });
}

void CorvinaEasteregg::_physics_process() {
    // Nothing here hides the label again, so it stays up once the mark has been seen.
    if (saves_.CorvinaCheck == 1) show();
}

Langrief::Langrief(QObject* parent) : engine::Sprite(QStringLiteral("langrief"), parent) {
    setTexture(QStringLiteral("assets/pets/stranger.png"));
    hide();
}

void Langrief::_ready(engine::RandomSource& rng, const QString& username) {
    // Drawn before the name is looked at, so the random sequence moves on by one for every player.
    const qint64 draw = rng.randi_range(0, 9);
    setVisible(username == kName && draw == 0);
}

void startNameEggs(core::GameManager& root, const SaveManager& saves) {
    engine::Node* canvas = root.canvas();
    // The store is kept by reference, so it must outlive the label.
    new CorvinaEasteregg(root.loop(), saves, canvas);
    (new Langrief(canvas))->_ready(root.rng(), saves.Username);
    (new AnalyticsStart(root.platform(), AnalyticsStart::settingAppId(),
                        AnalyticsStart::settingKey(), &root))
        ->_ready();
}

} // namespace account
