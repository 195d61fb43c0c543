pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"

// The daily quest panel on its own: the quest's title and typed story, the energy counter,
// the begin button and, in a room with choices, the choice buttons.
Item {
    id: view
    // Only the daily quest's own scene has the panel; shown on another, the view is empty.
    property var m: Scenes.root ? Scenes.root.find("QuestModule") : null

    width: 720
    height: 1280

    // A repeater of one builds the panel when there is one: this Qt's Loader cannot build a
    // component that is bound to this file.
    Repeater {
        model: view.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#1b1424" }
                    GradientStop { position: 1; color: "#0d0a11" }
                }
            }
            Rectangle {
                x: 20
                y: 40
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
                y: 64
                width: 640
                height: 90
                color: "#f2e4c4"
            }
            Text {
                x: 40
                y: 160
                width: 640
                text: view.m.find("Label").text
                color: "#8fd0ff"
                textFormat: Text.PlainText
                font.pixelSize: 26
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                x: 60
                y: 204
                width: 600
                height: 2
                color: "#6b5a3a"
            }
            Flickable {
                x: 48
                y: 220
                width: 624
                height: 600
                clip: true
                contentWidth: width
                contentHeight: story.contentHeight
                boundsBehavior: Flickable.StopAtBounds
                MarkupText {
                    id: story
                    label: view.m.find("Body")
                    width: 624
                    height: Math.max(story.contentHeight, 600)
                    color: "#eadfca"
                }
            }

            GameButton {
                target: view.m.find("BeginButton")
                x: 160
                y: 1100
                width: 400
                height: 96
                fontSize: 32
                accent: "#f0b340"
                face: "#6b3a12"
            }

            Column {
                x: 60
                y: 840
                spacing: 12
                visible: view.m.find("Buttons").visible
                Repeater {
                    model: ["Button1", "Button2", "Button3", "Button4"]
                    GameButton {
                        required property string modelData
                        target: view.m.find("Buttons/" + modelData)
                        width: 600
                        height: 110
                        fontSize: 22
                        accent: "#9a7ad0"
                        face: "#2b2040"
                    }
                }
            }
        }
    }
}
