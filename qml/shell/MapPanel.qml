pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine

// The world map panel: three tabs of travel controls (the open locations, the dungeons and
// the gathering grounds), each with the picture of its place. Parked off screen until the
// menu slides it in; a travel slides it away again.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Map")
    readonly property var tabs: m.find("LocationContainer")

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
            GradientStop { position: 0; color: "#22202c" }
            GradientStop { position: 1; color: "#141219" }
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
        source: "qrc:/assets/menu/map.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "World Map"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }

    // The tab bar: hidden tabs leave no gap.
    Row {
        x: 16
        y: 82
        spacing: 8
        Repeater {
            model: view.tabs.titles
            Rectangle {
                required property int index
                required property string modelData
                readonly property bool current: view.tabs.currentTab === index
                visible: view.tabs.hiddenTabs.indexOf(index) < 0
                width: 222
                height: 58
                radius: 14
                color: current ? "#4a3d22" : "#2b2433"
                border.color: current ? "#e8c77a" : "#4a4352"
                border.width: current ? 3 : 2
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: parent.current ? "#f3e9d2" : "#a59db0"
                    font.pixelSize: 26
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.tabs.setCurrentTab(parent.index)
                }
            }
        }
    }

    // Low Tier: the six open locations.
    Grid {
        id: low
        readonly property var tab: view.tabs.find("Low Tier")
        visible: view.tabs.currentTab === 0
        x: 16
        y: 160
        columns: 2
        spacing: 16
        Repeater {
            model: [
                { name: "HillsButton", picture: "CreatureHills", accent: "#d8d8d8" },
                { name: "ForestButton", picture: "CreatureForest", accent: "#4cd44c" },
                { name: "LakeButton", picture: "CreatureLake", accent: "#3cc8e8" },
                { name: "DesertButton", picture: "CreatureDesert", accent: "#a45ae8" },
                { name: "VolcanoButton", picture: "CreatureVolcano", accent: "#f08a2a" },
                { name: "VoidButton", picture: "NewVoidCreature", accent: "#e83a3a" }
            ]
            ShellButton {
                required property var modelData
                target: low.tab.find(modelData.name)
                iconSource: "qrc:/assets/" + modelData.picture + ".png"
                accent: modelData.accent
                decorations: [target.find("Sprite"), target.find("Sprite2")]
                lockable: true
                vertical: true
                iconSize: 96
                width: 336
                height: 196
                fontSize: 25
            }
        }
    }

    // High Tier: the dungeons with their keys, and the way to the store's key section.
    Item {
        id: high
        readonly property var tab: view.tabs.find("High Tier")
        visible: view.tabs.currentTab === 1
        x: 16
        y: 160
        Grid {
            columns: 2
            spacing: 16
            Repeater {
                model: [
                    { name: "TowerMapButton", picture: "CreatureTower", accent: "#ff9999",
                      gems: ["Sprite3", "Sprite4"] },
                    { name: "CitadelMapButton", picture: "CreatureCitadel", accent: "#2ea88c",
                      gems: ["Sprite5", "Sprite6"] },
                    { name: "SanctumMapButton", picture: "CreatureSanctum", accent: "#f2e666",
                      gems: ["Sprite7", "Sprite8"] },
                    { name: "FrigidThroneMapButton", picture: "creature_027", accent: "#1c8fff",
                      gems: ["Sprite9", "Sprite10"] },
                    { name: "NoxiousSpireMapButton", picture: "creature_045", accent: "#8cbf3a",
                      gems: ["Sprite11", "Sprite12"] },
                    { name: "AncientRiseMapButton", picture: "creature_033", accent: "#dda0dd",
                      gems: ["Sprite11", "Sprite12"] }
                ]
                ShellButton {
                    required property var modelData
                    target: high.tab.find(modelData.name)
                    iconSource: "qrc:/assets/" + modelData.picture + ".png"
                    accent: modelData.accent
                    decorations: [target.find(modelData.gems[0]), target.find(modelData.gems[1])]
                    iconSize: 88
                    width: 336
                    height: 178
                    fontSize: 23
                }
            }
        }
        ShellButton {
            target: high.tab.find("BuyKeysButton")
            iconSource: "qrc:/assets/menu/key.png"
            accent: "#e8c77a"
            iconSize: 44
            x: 178
            y: 600
            width: 332
            height: 76
            fontSize: 28
        }
    }

    // Gathering: the five grounds, each beside its tool's tier and speed.
    Column {
        id: grounds
        readonly property var tab: view.tabs.find("Gathering")
        visible: view.tabs.currentTab === 2
        x: 16
        y: 160
        spacing: 12
        Repeater {
            model: [
                { name: "WoodlandsButton", tool: "Axe", picture: "axe", accent: "#b8662e" },
                { name: "QuarryButton", tool: "Pickaxe", picture: "pickaxe", accent: "#a0a0a0" },
                { name: "MeadowsButton", tool: "Shovel", picture: "shovel", accent: "#3c9a3c" },
                { name: "ManaFieldsButton", tool: "Wand", picture: "wand", accent: "#6a6ae0" },
                { name: "GraveyardButton", tool: "Vessel", picture: "vessel", accent: "#9a7fd1" }
            ]
            Rectangle {
                id: row
                required property var modelData
                readonly property var tool: grounds.tab.find(modelData.tool)
                width: 688
                height: 120
                radius: 16
                color: "#1d1924"
                border.color: "#3d3446"
                border.width: 2
                ShellButton {
                    target: grounds.tab.find(row.modelData.name)
                    iconSource: "qrc:/assets/" + row.modelData.picture + ".png"
                    accent: row.modelData.accent
                    iconSize: 60
                    x: 8
                    y: 8
                    width: 420
                    height: 104
                    fontSize: 26
                }
                Text {
                    x: 440
                    y: 12
                    width: 236
                    text: row.modelData.tool
                    textFormat: Text.PlainText
                    color: "#a59db0"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                }
                MarkupText {
                    label: row.tool.find("TierLabel")
                    x: 440
                    y: 38
                    width: 236
                    height: 36
                    font.pixelSize: 26
                    color: row.tool.modulate
                }
                MarkupText {
                    label: row.tool.find("SpeedCallout")
                    x: 440
                    y: 76
                    width: 236
                    height: 32
                    font.pixelSize: 22
                    color: "#f0d890"
                }
            }
        }
    }
    CloseButton {
        panel: view.m
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
}
