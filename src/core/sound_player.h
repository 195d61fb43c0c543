#pragma once

#include "engine/node.h"
#include "engine/platform.h"

namespace core {

// A sound effect of the main scene root; a panel starts it by playing it.
class SoundPlayer : public engine::Node {
    Q_OBJECT
public:
    SoundPlayer(engine::Platform& platform, const QString& name, const QString& sound,
                QObject* parent)
        : engine::Node(name, parent), platform_(platform), sound_(sound) {}
    void play() { platform_.playSound(sound_); }

private:
    engine::Platform& platform_;
    QString sound_;
};

// A looping music track; the view plays `source` while `playing` is on.
class MusicPlayer : public engine::Node {
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString source READ source CONSTANT)
public:
    MusicPlayer(const QString& name, const QString& source, QObject* parent)
        : engine::Node(name, parent), source_(source) {}
    bool playing() const { return playing_; }
    QString source() const { return source_; }
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

signals:
    void playingChanged();

private:
    void setPlaying(bool p) {
        if (p == playing_) return;
        playing_ = p;
        emit playingChanged();
    }
    bool playing_ = false;
    QString source_;
};

} // namespace core
