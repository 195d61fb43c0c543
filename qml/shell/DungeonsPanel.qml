pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// The dungeons panel of the menu: the dungeons the gear has reached so far, each with its
// best loot, its keys and the gear it asks for, and the way to the store's keys. Travel
// itself stays on the map's dungeon tab. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Dungeons")
    readonly property var list: Scenes.root.find("Canvas/Map/LocationContainer/High Tier")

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
            GradientStop { position: 0; color: "#221d2e" }
            GradientStop { position: 1; color: "#131019" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Image {
        x: 22
        y: 14
        width: 52
        height: 52
        source: "qrc:/assets/menu/dungeons.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Dungeons"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 24
        y: 76
        width: 672
        text: "Every full bar inside a dungeon spends one of its keys."
        color: "#a59db0"
        font.pixelSize: 21
        wrapMode: Text.WordWrap
    }

    Column {
        x: 16
        y: 116
        spacing: 8
        Repeater {
            model: [
                { name: "TowerMapButton", picture: "CreatureTower", accent: "#ff9999",
                  gem: "Sprite3", gear: "Mythical" },
                { name: "CitadelMapButton", picture: "CreatureCitadel", accent: "#2ea88c",
                  gem: "Sprite5", gear: "Shrouded" },
                { name: "SanctumMapButton", picture: "CreatureSanctum", accent: "#f2e666",
                  gem: "Sprite7", gear: "Royal" },
                { name: "FrigidThroneMapButton", picture: "creature_027", accent: "#1c8fff",
                  gem: "Sprite9", gear: "Gleaming" },
                { name: "NoxiousSpireMapButton", picture: "creature_045", accent: "#8cbf3a",
                  gem: "Sprite11", gear: "Glacial" },
                { name: "AncientRiseMapButton", picture: "creature_033", accent: "#dda0dd",
                  gem: "Sprite11", gear: "Baneful" }
            ]
            Rectangle {
                id: row
                required property var modelData
                readonly property var dungeon: view.list.find(modelData.name)
                // The decorations show while every slot reaches the dungeon's gear.
                readonly property bool reached: dungeon.find(modelData.gem).visible
                visible: dungeon.visible
                width: 688
                height: 96
                radius: 16
                color: "#1d1924"
                border.color: reached ? modelData.accent : "#3d3446"
                border.width: 2
                Rectangle {
                    x: 10
                    y: 10
                    width: 76
                    height: 76
                    radius: 38
                    color: row.reached ? Qt.darker(row.modelData.accent, 2.2) : "#231e29"
                    border.color: row.reached ? row.modelData.accent : "#3d3446"
                    border.width: 2
                    Image {
                        anchors.centerIn: parent
                        width: 58
                        height: 58
                        source: "qrc:/assets/" + row.modelData.picture + ".png"
                        // This linter types Qt.size() as a QSizeF; the engine converts it.
                        sourceSize: Qt.size(128, 128) // qmllint disable type
                        opacity: row.reached ? 1 : 0.35
                    }
                }
                Text {
                    x: 106
                    y: 6
                    width: 340
                    height: 84
                    text: row.dungeon.text
                    textFormat: Text.PlainText
                    color: row.reached ? "#f3e9d2" : "#8c8496"
                    font.pixelSize: 21
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                }
                Text {
                    x: 456
                    y: 6
                    width: 220
                    height: 84
                    text: "Opens with every\nslot " + row.modelData.gear
                    textFormat: Text.PlainText
                    color: row.reached ? row.modelData.accent : "#8c8496"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    ShellButton {
        target: view.list.find("BuyKeysButton")
        iconSource: "qrc:/assets/menu/key.png"
        accent: "#e8c77a"
        iconSize: 44
        x: 194
        y: 772
        width: 332
        height: 72
        fontSize: 28
    }
    CloseButton {
        panel: view.m
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    HelpButton {
        target: view.m.find("DistantHelpButton")
        fontSize: 18
        x: 16
        y: 780
    }
}
