pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import Brimvale.Engine
import "../shell"

// The rituals panel: the four rituals and the button that stops them, the no-mana notice,
// and the soul-imbuing preview with its counts, soul and tier choices and details.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Rituals")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 900
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#8a4f7a"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2c1d2c" }
            GradientStop { position: 1; color: "#140e16" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Image {
        x: 22
        y: 14
        width: 56
        height: 56
        source: "qrc:/assets/menu/rituals.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(112, 112) // qmllint disable type
    }
    Text {
        x: 90
        y: 16
        text: "Rituals"
        color: "#f4a6d7"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 90
        y: 70
        width: 610
        text: "Tap a sigil of the ritual's resource to summon it; a wrong one wastes mana"
        color: "#c9b2c2"
        font.pixelSize: 19
        wrapMode: Text.WordWrap
    }

    Row {
        x: 16
        y: 124
        spacing: 10
        Repeater {
            model: [
                { button: "GoldRitualButton", icon: "goldicon", tint: "#ffd54a" },
                { button: "WoodRitualButton", icon: "woodicon", tint: "#c98a4b" },
                { button: "HerbRitualButton", icon: "herbicon", tint: "#5fcf5f" },
                { button: "OreRitualButton", icon: "oreicon", tint: "#c8c8c8" },
                { button: "DisableRitualButton", icon: "", tint: "#f4a6d7" }
            ]
            RitualButton {
                required property var modelData
                target: view.m.find(modelData.button)
                icon: modelData.icon
                accent: modelData.tint
                width: 128
                height: 120
            }
        }
    }
    Text {
        visible: view.m.find("NoMana").visible
        x: 16
        y: 258
        width: 688
        text: "You need mana to perform a ritual"
        color: "#ff7b7b"
        font.pixelSize: 24
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Text {
        x: 24
        y: 300
        text: "Imbue Souls"
        color: "#f4a6d7"
        font.pixelSize: 32
        font.bold: true
    }
    Row {
        x: 16
        y: 350
        spacing: 10
        Repeater {
            model: ["EmptySouls", "TerraSouls", "OakenSouls", "BotanicalSouls"]
            Rectangle {
                id: souls
                required property string modelData
                width: 164
                height: 70
                radius: 12
                color: "#241d2a"
                border.color: "#4a3b52"
                border.width: 2
                MarkupText {
                    label: view.m.find(souls.modelData)
                    anchors.fill: parent
                    anchors.margins: 8
                    font.pixelSize: 28
                    color: "#f3e9d2"
                }
            }
        }
    }
    Row {
        x: 16
        y: 436
        spacing: 10
        Repeater {
            model: ["TerraButton", "OakenButton", "BotanicalButton"]
            PanelButton {
                required property string modelData
                target: view.m.find(modelData)
                accent: "#f4a6d7"
                width: 222
                height: 60
            }
        }
    }
    Row {
        visible: view.m.find("TierChooser").visible
        x: 16
        y: 508
        spacing: 10
        Repeater {
            model: ["TierButton1", "TierButton2", "TierButton3"]
            PanelButton {
                required property string modelData
                target: view.m.find("TierChooser").find(modelData)
                width: 222
                height: 56
            }
        }
    }
    Rectangle {
        readonly property var label: view.m.find("Details")
        visible: label.visible
        x: 40
        y: 572
        width: 640
        height: 316
        radius: 16
        color: "#0e0b12"
        border.color: "#f4a6d7"
        border.width: 2
        MarkupText {
            label: parent.label
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 28
            color: "#f3e9d2"
        }
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
