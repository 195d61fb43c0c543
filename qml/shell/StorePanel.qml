pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine

// The store panel: the four resources, the regions bought for gold, and the dungeon keys
// sold in batches of the chosen amount. The key section waits behind its callout until
// every gear slot is Mythical. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Store")
    readonly property var regions: m.find("MapUnlocks")
    readonly property var keys: m.find("DungeonUnlocks")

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
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#16121b" }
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
        source: "qrc:/assets/menu/store.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Store"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    MarkupText {
        label: view.m.find("CurrencyCallout")
        x: 222
        y: 10
        width: 356
        height: 66
    }

    Text {
        x: 24
        y: 86
        text: "Regions"
        color: "#c9a25a"
        font.pixelSize: 26
        font.bold: true
    }
    Grid {
        x: 16
        y: 124
        columns: 3
        spacing: 10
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
                target: view.regions.find(modelData.name)
                iconSource: "qrc:/assets/" + modelData.picture + ".png"
                accent: modelData.accent
                iconSize: 40
                width: 222
                height: 86
                fontSize: 20
            }
        }
    }

    Rectangle {
        x: 16
        y: 326
        width: 688
        height: 2
        color: "#3d3446"
    }
    Image {
        x: 24
        y: 340
        width: 36
        height: 36
        source: "qrc:/assets/menu/key.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 68
        y: 342
        text: "Dungeon Keys"
        color: "#c9a25a"
        font.pixelSize: 26
        font.bold: true
    }

    // Until every slot is Mythical.
    Rectangle {
        readonly property var label: view.m.find("DungeonCallout2")
        visible: label.visible
        x: 60
        y: 420
        width: 600
        height: 140
        radius: 16
        color: "#1d1924"
        border.color: "#4a4352"
        border.width: 2
        MarkupText {
            label: parent.label
            anchors.fill: parent
            anchors.margins: 16
            font.pixelSize: 26
            color: "#a59db0"
        }
    }

    MarkupText {
        label: view.m.find("KeyCallout")
        x: 16
        y: 388
        width: 688
        height: 44
    }
    Text {
        readonly property var label: view.m.find("Label3")
        visible: label.visible
        x: 24
        y: 446
        text: label.text
        textFormat: Text.PlainText
        color: "#a59db0"
        font.pixelSize: 20
    }
    // The amount buttons; those the opener leaves hidden take no room.
    Row {
        x: 16
        y: 476
        spacing: 6
        Repeater {
            model: [
                { name: "Buykey1", amount: 1, caption: "1" },
                { name: "Buykey5", amount: 5, caption: "5" },
                { name: "Buykey10", amount: 10, caption: "10" },
                { name: "Buykey50", amount: 50, caption: "50" },
                { name: "Buykey100", amount: 100, caption: "100" },
                { name: "Buykey500", amount: 500, caption: "500" },
                { name: "Buykey1000", amount: 1000, caption: "1k" },
                { name: "Buykey5000", amount: 5000, caption: "5k" },
                { name: "BuyMax", amount: 999999, caption: "Max" }
            ]
            Rectangle {
                id: amount
                required property var modelData
                readonly property var target: view.m.find(modelData.name)
                readonly property bool chosen: view.m.buyAmount === modelData.amount
                visible: target.visible
                width: 80
                height: 56
                radius: 12
                color: chosen ? "#4a3d22" : "#2b2433"
                border.color: chosen ? "#e8c77a" : "#6fa8e8"
                border.width: chosen ? 3 : 2
                Text {
                    anchors.centerIn: parent
                    text: amount.modelData.caption
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 24
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: amount.target.click()
                }
            }
        }
    }

    // The six key buttons; each shows once the gear reaches its dungeon.
    Grid {
        visible: view.keys.visible
        x: 16
        y: 548
        columns: 3
        spacing: 10
        Repeater {
            model: [
                { name: "CountrySideButton", accent: "#f08080" },
                { name: "CitadelButton", accent: "#2ea8a8" },
                { name: "SanctumButton", accent: "#f0e68c" },
                { name: "FrigidThroneButton", accent: "#1e90ff" },
                { name: "NoxiousSpireButton", accent: "#8cb43a" },
                { name: "AncientRiseButton", accent: "#dda0dd" }
            ]
            ShellButton {
                required property var modelData
                target: view.keys.find(modelData.name)
                accent: modelData.accent
                width: 222
                height: 144
                fontSize: 20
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
