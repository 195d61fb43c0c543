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
    Q_PROPERTY(bool playable READ playable CONSTANT)
public:
    MusicPlayer(const QString& name, const QString& source, QObject* parent)
        : engine::Node(name, parent), source_(source) {}
    bool playing() const { return playing_; }
    QString source() const { return source_; }
    // Whether this machine can play the track at all: a decoder for it and a sound output.
    // Without them a media player would fail (some media back ends crash), so the view
    // makes none. Asked only by the view, once, when the music is first turned on.
    bool playable() const;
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
