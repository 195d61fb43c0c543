pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import Brimvale.Engine
import "../shell"

// The alchemy panel: the three resources to choose from with the arrows on the chosen one,
// the gold and mana in hand, the amount box with its buttons and the alchemy button.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Alchemy")
    readonly property var box: m.find("SpinBox")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 900
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#1f2a28" }
            GradientStop { position: 1; color: "#12161a" }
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
        source: "qrc:/assets/menu/alchemy.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(112, 112) // qmllint disable type
    }
    Text {
        x: 90
        y: 16
        text: "Alchemy"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 90
        y: 70
        text: "Resource and as much mana become as much gold"
        color: "#b9a98a"
        font.pixelSize: 20
    }

    // The three choices; the arrows stand where the model puts them.
    Repeater {
        model: [
            { button: "WoodAButton", label: "WoodLabel", icon: "woodicon", y: 140 },
            { button: "HerbAButton", label: "HerbsLabel", icon: "herbicon", y: 228 },
            { button: "OreAButton", label: "OreLabel", icon: "oreicon", y: 316 }
        ]
        Rectangle {
            id: choice
            required property var modelData
            readonly property var button: view.m.find(modelData.button)
            x: 140
            y: modelData.y
            width: 460
            height: 76
            radius: 14
            color: area.pressed ? "#3a3342" : "#241d2a"
            border.color: "#4a3b52"
            border.width: 2
            Image {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                source: "qrc:/assets/" + choice.modelData.icon + ".png"
                // This linter types Qt.size() as a QSizeF; the engine converts it.
                sourceSize: Qt.size(104, 104) // qmllint disable type
            }
            MarkupText {
                label: view.m.find(choice.modelData.label)
                x: 70
                width: parent.width - 80
                height: 60
                anchors.verticalCenter: parent.verticalCenter
                color: "#f3e9d2"
            }
            MouseArea {
                id: area
                anchors.fill: parent
                readonly property var target: parent.button
                onClicked: target.click()
            }
        }
    }
    Text {
        readonly property var arrows: view.m.find("Arrows")
        x: arrows.position.x - 10
        y: arrows.position.y - 14
        text: "\u25B6"
        color: "#e8c77a"
        font.pixelSize: 44
    }
    Text {
        readonly property var arrows: view.m.find("Arrows")
        x: arrows.position.x + 510
        y: arrows.position.y - 14
        text: "\u25C0"
        color: "#e8c77a"
        font.pixelSize: 44
    }

    Row {
        x: 40
        y: 420
        spacing: 20
        Repeater {
            model: [
                { label: "GoldLabel", icon: "goldicon" },
                { label: "ManaLabel", icon: "manaicon" }
            ]
            Rectangle {
                id: resource
                required property var modelData
                width: 310
                height: 64
                radius: 14
                color: "#241d2a"
                border.color: "#4a3b52"
                border.width: 2
                Image {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    source: "qrc:/assets/" + resource.modelData.icon + ".png"
                    // This linter types Qt.size() as a QSizeF; the engine converts it.
                    sourceSize: Qt.size(88, 88) // qmllint disable type
                }
                MarkupText {
                    label: view.m.find(resource.modelData.label)
                    x: 60
                    width: parent.width - 70
                    height: 48
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#f3e9d2"
                }
            }
        }
    }

    // The amount box: its whole amount and its suffix.
    Rectangle {
        x: 40
        y: 510
        width: 640
        height: 70
        radius: 14
        color: "#0e0b12"
        border.color: "#e8c77a"
        border.width: 2
        Text {
            anchors.fill: parent
            anchors.margins: 10
            text: Math.floor(view.box.value) + " " + view.box.find("Suffix").text
            color: "#f3e9d2"
            textFormat: Text.PlainText
            font.pixelSize: 30
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Grid {
        x: 40
        y: 596
        columns: 5
        spacing: 10
        Repeater {
            model: ["Button", "Button11", "Button4", "Button3", "Button2", "Button5", "Button6",
                    "Button7", "Button10", "Button8"]
            PanelButton {
                required property string modelData
                target: view.m.find(modelData)
                width: 120
                height: 56
                fontSize: 22
            }
        }
    }
    PanelButton {
        target: view.m.find("AlchemyButton")
        accent: "#ffd54a"
        x: 160
        y: 740
        width: 400
        height: 84
        fontSize: 32
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
