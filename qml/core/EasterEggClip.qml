pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// The settings' hidden video: a short looping clip of our own, a creature dancing under
// coloured lights, over its dark backdrop. Shown while `Pedro` is shown; it plays only
// while visible.
Item {
    id: video
    property var pedro: Scenes.root.find("Canvas/Pedro")
    property var backdrop: Scenes.root.find("Canvas/PedroBackground")
    readonly property bool playing: pedro.visible

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        visible: video.backdrop.visible
        color: "#e6000000"
    }

    Item {
        id: stage
        visible: video.pedro.visible
        width: 560
        height: 560
        anchors.centerIn: parent

        Rectangle {
            anchors.fill: parent
            radius: 28
            color: "#140d1c"
            border.color: "#e8c77a"
            border.width: 3
            clip: true

            // Three stage lights sweeping in turn.
            Repeater {
                model: ["#ff4f7a", "#4fd7ff", "#ffd84f"]
                Rectangle {
                    required property int index
                    required property string modelData
                    width: 200
                    height: 200
                    radius: 100
                    color: modelData
                    opacity: 0.28
                    x: 180 + 170 * Math.cos(video.phase * 2 * Math.PI + index * 2.09)
                    y: 120 + 90 * Math.sin(video.phase * 4 * Math.PI + index * 2.09)
                }
            }
            // The floor.
            Rectangle {
                x: 3
                y: 430
                width: parent.width - 6
                height: parent.height - 433
                radius: 25
                color: "#2a1d36"
            }
            TintedIcon {
                id: dancer
                width: 300
                height: 300
                x: 130 + 40 * Math.sin(video.phase * 2 * Math.PI)
                y: 150 - 60 * Math.abs(Math.sin(video.phase * 4 * Math.PI))
                rotation: 14 * Math.sin(video.phase * 4 * Math.PI)
                texture: "assets/creature_013.png"
                tint: Qt.hsla(video.phase, 0.7, 0.7, 1)
            }
            Rectangle {
                // The dancer's shadow on the floor.
                width: 220 - 60 * Math.abs(Math.sin(video.phase * 4 * Math.PI))
                height: 24
                radius: 12
                x: dancer.x + 150 - width / 2
                y: 452
                color: "#80000000"
            }
        }
    }

    // One pass of the loop in 4 s: the clip's own clock, running only while it shows.
    property real phase
    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 4000
        loops: Animation.Infinite
        running: video.playing
    }
}
