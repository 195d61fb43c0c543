pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"

// The town's defences: the siege call-out, the strength of its three kinds of defender and
// the way back to the town. Parked off screen until the town's buttons slide it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Defence")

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
            GradientStop { position: 0; color: "#2a2422" }
            GradientStop { position: 1; color: "#161212" }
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
        source: "qrc:/assets/shieldicon.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Defence"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }

    Rectangle {
        x: 24
        y: 96
        width: 672
        height: 150
        radius: 16
        color: "#1d1818"
        border.color: "#5a4a3a"
        border.width: 2
        MarkupText {
            label: view.m.find("SiegeCallout")
            anchors.fill: parent
            anchors.margins: 16
            font.pixelSize: 28
            color: "#f3e9d2"
        }
    }

    Column {
        x: 24
        y: 276
        spacing: 12
        Repeater {
            model: [
                { name: "Archers", value: view.m.ArcherMultiplier },
                { name: "Wizards", value: view.m.WizardMultiplier },
                { name: "Knights", value: view.m.KnightMultiplier }
            ]
            Rectangle {
                required property var modelData
                width: 672
                height: 72
                radius: 14
                color: "#221c1c"
                border.color: "#4a3b3b"
                border.width: 2
                Text {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.name
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 28
                    font.bold: true
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u00D7" + parent.modelData.value
                    textFormat: Text.PlainText
                    color: "#e8c77a"
                    font.pixelSize: 28
                    font.bold: true
                }
            }
        }
    }

    ShellButton {
        target: view.m.find("ReturnButton")
        iconSource: "qrc:/assets/menu/town.png"
        accent: "#c98b52"
        iconSize: 44
        x: 194
        y: 760
        width: 332
        height: 72
        fontSize: 28
    }
    CloseButton {
        panel: view.m
    }
}
