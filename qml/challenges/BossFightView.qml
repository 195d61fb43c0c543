pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.Engine
import "../core"

// The fight: instructions, lives, the boss's health, the nine sigils, the get-ready
// countdown over them, the hurt flash and the sparks of a right tap.
Item {
    id: fight
    property var m
    readonly property var hurt: m.find("Hurt")
    readonly property var sparks: m.find("BossParticles")
    readonly property var bar: m.find("BossHealthBar")
    readonly property var getReady: m.find("GetReady")

    visible: m.visible

    MarkupText {
        label: fight.m.find("Instructions")
        x: 24
        y: 84
        width: 440
        height: 44
        font.pixelSize: 34
        font.bold: true
        color: "#ffe7a8"
    }
    Row {
        x: 470
        y: 86
        spacing: 8
        TintedIcon {
            width: 36
            height: 36
            texture: "assets/bosses/life.png"
            tint: "#e04a3c"
        }
        MarkupText {
            label: fight.m.find("Lives")
            width: 180
            height: 40
            font.pixelSize: 30
            color: "#f3e9d2"
        }
    }
    // The boss's health.
    Rectangle {
        x: 24
        y: 150
        width: 672
        height: 54
        radius: 14
        color: "#120e16"
        border.color: "#d94c4c"
        border.width: 3
        Rectangle {
            readonly property real part: fight.bar.maxValue > 0 ? Math.max(0, Math.min(1, fight.bar.value / fight.bar.maxValue)) : 0
            x: 5
            y: 5
            height: parent.height - 10
            width: part * (parent.width - 10)
            radius: 10
            visible: part > 0
            gradient: Gradient {
                GradientStop { position: 0; color: "#a32020" }
                GradientStop { position: 1; color: "#5a0d0d" }
            }
        }
        Text {
            anchors.centerIn: parent
            text: Math.max(0, Math.floor(fight.bar.value)) + " / " + Math.floor(fight.bar.maxValue)
            textFormat: Text.PlainText
            color: "#fff6e0"
            font.pixelSize: 26
            font.bold: true
        }
    }

    Repeater {
        model: 9
        BossSigil {
            required property int index
            target: fight.m.find("BossButton" + (index + 1))
            picture: "assets/bosses/sigil" + (index + 1) + ".png"
        }
    }

    // The get-ready splash over the grid.
    Rectangle {
        visible: fight.m.find("TimeSplash").visible || fight.getReady.visible
        x: 45
        y: 250
        width: 630
        height: 630
        radius: 30
        color: "#cc0e0b12"
        // The count stands centred under its words.
        MarkupText {
            visible: fight.getReady.visible
            text: "[center]" + fight.getReady.text
            anchors.centerIn: parent
            width: 420
            height: 180
            font.pixelSize: 64
            font.bold: true
            color: "#ffe7a8"
        }
    }

    // A wrong tap flashes the grid red.
    Rectangle {
        id: flash
        x: 45
        y: 250
        width: 630
        height: 630
        radius: 30
        color: "#e04a3c"
        opacity: 0
        SequentialAnimation {
            running: fight.hurt.playing
            NumberAnimation { target: flash; property: "opacity"; to: 0.55; duration: 80 }
            NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 260 }
            ScriptAction { script: fight.hurt.finishAnimation() }
        }
    }

    // Sparks of a right tap, around where the model places the burst.
    Repeater {
        model: 10
        Rectangle {
            id: spark
            required property int index
            readonly property real angle: index * 2 * Math.PI / 10
            property real travel: 0
            width: 14
            height: 14
            radius: 7
            color: "#ffe7a8"
            x: fight.sparks.position.x - 7 + Math.cos(angle) * travel
            y: fight.sparks.position.y - 7 + Math.sin(angle) * travel
            opacity: 1 - travel / 110
            visible: burst.running
            NumberAnimation {
                id: burst
                target: spark
                property: "travel"
                from: 0
                to: 110
                duration: 420
            }
            Connections {
                target: fight.sparks
                function onEmittingChanged() { if (fight.sparks.emitting) burst.restart() }
            }
        }
    }
}
