pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"
import Brimvale.Engine

// A banner at the top of the screen: each step of a save or an ascension save, or, by its
// path, the leaderboard's fetches. The model's position is the banner's centre; it slides
// down into view and back up out of it. After a failed ascension save the save's banner
// carries the button that sends the record again.
Item {
    id: banner
    property string path: "Canvas/Savefade"
    property var m: Scenes.root ? Scenes.root.find(path) : null
    // Over every panel of the main screen, the welcome-back panel included.
    z: 100
    readonly property var retry: m ? m.find("Retry") : null

    width: 440
    height: 124
    visible: m !== null
    x: m ? m.position.x - width / 2 : 0
    y: m ? m.position.y - height / 2 : -height

    // Built only in a scene that saves. A repeater of one builds it: this Qt's Loader cannot
    // build a component that is bound to this file.
    Repeater {
        model: banner.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                radius: 20
                border.color: "#c9a25a"
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: "#f03a2b1a" }
                    GradientStop { position: 1; color: "#f022180f" }
                }
            }
            MarkupText {
                label: banner.m.find("Label")
                x: 16
                y: 26
                width: banner.retry && banner.retry.visible ? parent.width - 170 : parent.width - 32
                height: parent.height - 32
                font.pixelSize: 32
                font.bold: true
                color: "#fff3d6"
            }
            Repeater {
                model: banner.retry !== null ? 1 : 0
                GameButton {
                    target: banner.retry
                    x: parent.width - 150
                    y: 24
                    width: 134
                    height: 76
                    fontSize: 28
                    accent: "#f0b340"
                    face: "#6b3a12"
                }
            }
        }
    }
}
