#pragma once

#include <QString>
#include <QStringList>

namespace engine {

// What the game asks of the device it runs on.
class Platform {
public:
    virtual ~Platform() = default;
    // "Android", "Linux", "Windows", "macOS" ...
    virtual QString osName() const = 0;
    virtual void vibrate(int milliseconds) = 0;
    virtual void openUrl(const QString& url) = 0;
    // Plays a sound effect by its name (a file under assets/sounds/).
    virtual void playSound(const QString& name) = 0;
    virtual void startAnalytics(const QString& appId, const QString& key) = 0;
};

// Desktop: vibration and analytics do not exist here and do nothing.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;
    QString osName() const override;
    void vibrate(int) override {}
    void openUrl(const QString& url) override;
    void playSound(const QString& name) override;
    void startAnalytics(const QString&, const QString&) override {}

private:
    struct Sounds;
    Sounds* sounds_;
};

// Remembers every call, for tests and headless runs.
class RecordingPlatform : public Platform {
public:
    QString os = QStringLiteral("Linux");
    QList<int> vibrations;
    QStringList urls;
    QStringList sounds;
    QStringList analytics;

    QString osName() const override { return os; }
    void vibrate(int ms) override { vibrations.append(ms); }
    void openUrl(const QString& url) override { urls.append(url); }
    void playSound(const QString& name) override { sounds.append(name); }
    void startAnalytics(const QString& appId, const QString&) override { analytics.append(appId); }
};

} // namespace engine
