pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import QtMultimedia

// The settings' hidden music: the root's music player loops its track while it is on.
// The player is made only while the music plays, so a game that never turns it on never
// opens the audio device, and only where the machine can play the track.
Item {
    id: music
    property var player: Scenes.root.find("PedroMusic")

    // A repeater of one makes it: this Qt's Loader cannot build a component bound to this file.
    Repeater {
        model: music.player.playing && music.player.playable ? 1 : 0
        Item {
            MediaPlayer {
                id: media
                source: music.player.source
                loops: MediaPlayer.Infinite
                audioOutput: AudioOutput {}
                Component.onCompleted: media.play()
            }
        }
    }
}
