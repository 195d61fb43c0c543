pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import QtMultimedia

// The settings' hidden music: the root's music player loops its track while it is on.
// The player is made only while the music plays, so a game that never turns it on never
// opens the audio device, and only where the machine can play the track.
Loader {
    id: music
    property var player: Scenes.root.find("PedroMusic")

    active: player.playing && player.playable
    sourceComponent: Component {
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
