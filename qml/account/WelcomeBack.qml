pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"
import Brimvale.Engine

// The welcome-back panel: how long the player was away, over a dimmed main screen, until the
// player closes it. What the time away brought in is in the loot log.
Item {
    id: view
    property var m: Scenes.root ? Scenes.root.find("Canvas/WelcomeBack") : null
    // Over every panel of the main screen.
    z: 50

    anchors.fill: parent
    visible: m !== null && m.visible

    // Built only in a scene that has the panel. A repeater of one builds it: this Qt's Loader
    // cannot build a component that is bound to this file.
    Repeater {
        model: view.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            // Takes the presses meant for the screen behind.
            MouseArea { anchors.fill: parent }
            Rectangle {
                anchors.fill: parent
                color: "#a0000000"
            }

            Rectangle {
                id: card
                anchors.centerIn: parent
                width: 600
                height: 500
                radius: 24
                border.color: "#c9a25a"
                border.width: 3
                gradient: Gradient {
                    GradientStop { position: 0; color: "#3a2b46" }
                    GradientStop { position: 1; color: "#1a1420" }
                }

                Text {
                    x: 0
                    y: 30
                    width: parent.width
                    text: "Welcome Back!"
                    color: "#f2cf72"
                    font.pixelSize: 48
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    y: 112
                    width: parent.width
                    text: "You were away for"
                    color: "#e9d7b0"
                    font.pixelSize: 28
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 156
                    spacing: 16
                    Text {
                        text: view.m.find("HoursGone").text
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        font.pixelSize: 72
                        font.bold: true
                    }
                    Text {
                        anchors.baseline: parent.children[0].baseline
                        text: view.m.find("Label4").text
                        textFormat: Text.PlainText
                        color: "#e9d7b0"
                        font.pixelSize: 40
                    }
                }
                Text {
                    x: 40
                    y: 262
                    width: parent.width - 80
                    text: "Your gear kept rolling, your town kept working and the wheel kept turning. The loot log shows what they brought in."
                    wrapMode: Text.WordWrap
                    color: "#c9bba4"
                    font.pixelSize: 24
                    horizontalAlignment: Text.AlignHCenter
                }
                GameButton {
                    target: view.m ? view.m.find("Button") : null
                    visible: target !== null
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 116
                    width: 300
                    height: 84
                    fontSize: 34
                    accent: "#f0b340"
                    face: "#6b3a12"
                }
            }
        }
    }
}
