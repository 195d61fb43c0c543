pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"

// The gathering panel of the menu: the five tools with their tiers and speeds, and the
// ground each one works. Travel itself stays on the map's gathering tab. Parked off screen
// until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Gathering")
    readonly property var tools: Scenes.root.find("Canvas/Map/LocationContainer/Gathering")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 860
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#1f2a1f" }
            GradientStop { position: 1; color: "#121812" }
        }
    }
    EatInputs {
        panel: view.m
    }
    Image {
        x: 22
        y: 14
        width: 52
        height: 52
        source: "qrc:/assets/axe.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Gathering"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 24
        y: 76
        width: 672
        text: "Better tools fill a gathering ground's bar in fewer taps. Travel to the grounds from the map's gathering tab."
        color: "#a5b0a0"
        font.pixelSize: 21
        wrapMode: Text.WordWrap
    }

    Column {
        x: 16
        y: 150
        spacing: 12
        Repeater {
            model: [
                { tool: "Axe", ground: "Woodlands", picture: "axe" },
                { tool: "Pickaxe", ground: "Quarry", picture: "pickaxe" },
                { tool: "Shovel", ground: "Meadows", picture: "shovel" },
                { tool: "Wand", ground: "Mana Fields", picture: "wand" },
                { tool: "Vessel", ground: "Maelstrom", picture: "vessel" }
            ]
            Rectangle {
                id: row
                required property var modelData
                readonly property var tool: view.tools.find(modelData.tool)
                width: 688
                height: 112
                radius: 16
                color: "#1a2119"
                border.color: "#3d4a3a"
                border.width: 2
                TintedIcon {
                    x: 16
                    y: 16
                    width: 80
                    height: 80
                    texture: "assets/" + row.modelData.picture + ".png"
                    tint: row.tool.modulate
                }
                Text {
                    x: 116
                    y: 18
                    text: row.modelData.tool
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 30
                    font.bold: true
                }
                Text {
                    x: 116
                    y: 62
                    text: "Works the " + row.modelData.ground
                    textFormat: Text.PlainText
                    color: "#a5b0a0"
                    font.pixelSize: 22
                }
                MarkupText {
                    label: row.tool.find("TierLabel")
                    x: 440
                    y: 18
                    width: 236
                    height: 36
                    font.pixelSize: 26
                    color: row.tool.modulate
                }
                MarkupText {
                    label: row.tool.find("SpeedCallout")
                    x: 440
                    y: 62
                    width: 236
                    height: 32
                    font.pixelSize: 22
                    color: "#f0d890"
                }
            }
        }
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
