pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine

// The random event panel: the event's title, its story typing itself, the three options,
// and while a timed event waits the auto-pick bar with its pause button. It stands at
// (0, 0) while an event is on screen and is parked far off screen otherwise.
Item {
    id: view
    property var m: Scenes.root ? Scenes.root.find("Canvas/RandomEvent") : null

    x: m ? m.position.x : 10000
    y: m ? m.position.y : 10000
    width: 720
    height: 1280
    visible: m !== null && m.visible

    // Built only in a scene that has the panel. A repeater of one builds it: this Qt's Loader
    // cannot build a component that is bound to this file.
    Repeater {
        model: view.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            // The screen behind takes no presses while an event is up.
            MouseArea { anchors.fill: parent }
            Rectangle {
                anchors.fill: parent
                color: "#b0000000"
            }

            Rectangle {
                x: 20
                y: 56
                width: 680
                height: 1200
                radius: 26
                border.color: "#c9a25a"
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: "#33283d" }
                    GradientStop { position: 1; color: "#15111a" }
                }
            }

            MarkupText {
                label: view.m.find("Title")
                x: 40
                y: 76
                width: 640
                height: 90
                color: "#f2e4c4"
            }
            Rectangle {
                x: 60
                y: 178
                width: 600
                height: 2
                color: "#6b5a3a"
            }
            // A long story scrolls under the player's finger.
            Flickable {
                x: 48
                y: 196
                width: 624
                height: 730
                clip: true
                contentWidth: width
                contentHeight: story.contentHeight
                boundsBehavior: Flickable.StopAtBounds
                MarkupText {
                    id: story
                    label: view.m.find("Body")
                    width: 624
                    height: Math.max(story.contentHeight, 730)
                    color: "#eadfca"
                }
            }

            MarkupText {
                label: view.m.find("AutoPickText")
                x: 40
                y: 934
                width: 640
                height: 40
                color: "#f2e4c4"
            }
            Rectangle {
                property var bar: view.m.find("AutoPickBar")
                visible: bar.visible
                x: 60
                y: 976
                width: 600
                height: 18
                radius: 9
                color: "#2a2230"
                border.color: "#6b5a3a"
                Rectangle {
                    x: 2
                    y: 2
                    height: parent.height - 4
                    radius: 7
                    width: parent.bar.maxValue > 0
                           ? (parent.width - 4) * Math.max(0, Math.min(1, parent.bar.value / parent.bar.maxValue))
                           : 0
                    color: "#d9a441"
                }
            }

            Row {
                x: 40
                y: 1006
                spacing: 20
                RandomEventButton { target: view.m.find("Option1"); width: 200; height: 150; accent: "#7fb26a" }
                RandomEventButton { target: view.m.find("Option2"); width: 200; height: 150; accent: "#6aa0c9" }
                RandomEventButton { target: view.m.find("Option3"); width: 200; height: 150; accent: "#c97ab2" }
            }

            RandomEventButton {
                target: view.m.find("Button")
                x: 250
                y: 1170
                width: 220
                height: 60
                fontSize: 26
            }
            RandomEventButton {
                target: view.m.find("Button2")
                x: 250
                y: 1170
                width: 220
                height: 60
                fontSize: 24
            }
        }
    }
}
