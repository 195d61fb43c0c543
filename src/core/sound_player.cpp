/*
 * Checks once for an Ogg decoder and an audio output; a device plugged in later changes nothing.
 */
#include "core/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaFormat>

namespace core {

bool MusicPlayer::playable() const {
    static const bool canPlay =
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode).contains(QMediaFormat::Ogg) &&
        !QMediaDevices::audioOutputs().isEmpty();
    return canPlay;
}

} // namespace core
