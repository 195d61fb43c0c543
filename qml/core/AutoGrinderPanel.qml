import QtQuick
import Brimvale.App
import "../shell"

// The auto-grinder's settings, slid up over the grind screen by the gear on the
// auto-grinder and away again by its own button: the switch itself, its pace and the
// Chronos effect's state.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/AutoGrinder")
    readonly property var grinder: Scenes.root.find("Canvas/GrindBox/AutoGrinder")
    readonly property var chronos: grinder.find("ChronosTimer")
    readonly property var cooldown: grinder.find("ChronosCooldown")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 700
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
    MouseArea {
        anchors.fill: parent
    }
    Text {
        x: 24
        y: 14
        text: "Auto-Grinder"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 24
        y: 84
        width: 672
        text: "While it is on, it grinds by itself 12 times a second, and 30 times a second while the Chronos effect lasts. It keeps going while other windows are open."
        color: "#c9bda8"
        font.pixelSize: 24
        wrapMode: Text.WordWrap
    }
    GameButton {
        readonly property color tint: target.modulate
        target: view.grinder
        x: 160
        y: 240
        width: 400
        height: 110
        fontSize: 30
        accent: tint
        face: Qt.rgba(tint.r * 0.3, tint.g * 0.3, tint.b * 0.3, 1)
    }
    Text {
        x: 24
        y: 390
        width: 672
        horizontalAlignment: Text.AlignHCenter
        text: view.chronos.running ? "Chronos: time runs fast"
            : view.cooldown.running ? "Chronos: resting" : "Chronos: ready"
        textFormat: Text.PlainText
        color: view.chronos.running ? "#8fd0ff" : "#a59db0"
        font.pixelSize: 26
        font.bold: true
    }
    GameButton {
        target: view.m.find("Close")
        x: 220
        y: 580
        width: 280
        height: 80
        fontSize: 30
    }
}
