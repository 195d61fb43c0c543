pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import Brimvale.Engine

// The ascension cut-scene over the whole screen: the glow and the stars, the ascension
// number rolling from the old count to the new, the power bonus, the typed line and the
// skip button. The model drives every step on the frame loop; the view draws it.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/AscensionCinematic")
    readonly property var star: m.find("Star")
    readonly property var strip: m.find("NumberStrip")
    readonly property var glow: m.find("Glow")
    readonly property var particles: m.find("StarParticles")

    width: 720
    height: 1280
    visible: m.visible
    opacity: m.modulate.a
    scale: m.scale
    transformOrigin: Item.Center

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#05030c" }
            GradientStop { position: 1; color: "#1a1030" }
        }
    }
    MouseArea { anchors.fill: parent }

    // The glow behind the star, tinted by the model.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 520
        height: 520
        radius: 260
        color: Qt.rgba(view.glow.modulate.r, view.glow.modulate.g, view.glow.modulate.b,
                       view.glow.modulate.a * 0.35)
    }
    // Star particles drifting over the screen.
    Repeater {
        model: 14
        Text {
            required property int index
            visible: view.particles.visible
            opacity: view.particles.modulate.a
            x: (index * 149) % 680 + 10
            y: (index * 233) % 1100 + 60
            text: "\u2726"
            color: "#fff2a8"
            font.pixelSize: 18 + (index % 4) * 8
        }
    }
    Image {
        id: starImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.star.animation === "starslide" || view.strip.visible ? 200 : 300
        Behavior on y { NumberAnimation { duration: 900 } }
        width: 300
        height: 300
        source: "qrc:/" + view.star.texture
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(600, 600) // qmllint disable type
        RotationAnimation on rotation {
            running: view.star.playing && view.star.animation === "starspin"
            from: 0
            to: 720
            duration: 2000
        }
    }
    Image {
        visible: view.m.find("RadiantShine").visible
        anchors.centerIn: starImage
        width: 560
        height: 560
        opacity: 0.5
        source: "qrc:/assets/prestigestar.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(560, 560) // qmllint disable type
    }

    // The strip of the old and the new number; the model slides it up by 184.
    Item {
        x: 0
        y: 560
        width: 720
        height: 184
        clip: true
        Item {
            visible: view.strip.visible
            x: view.strip.position.x
            y: view.strip.position.y
            width: 720
            height: 368
            MarkupText {
                label: view.strip.find("AscensionNumber1")
                y: 0
                width: 720
                height: 184
                font.pixelSize: 150
                font.bold: true
                color: "#b0c4de"
            }
            MarkupText {
                label: view.strip.find("AscensionNumber2")
                y: 184
                width: 720
                height: 184
                font.pixelSize: 150
                font.bold: true
                color: "#ffe27a"
            }
        }
    }
    Text {
        visible: view.m.find("PowerLabel").visible
        y: 780
        width: 720
        horizontalAlignment: Text.AlignHCenter
        text: view.m.find("PowerLabel").text.replace("\t", "")
        textFormat: Text.PlainText
        color: "#ffe27a"
        font.pixelSize: 48
        font.bold: true
    }
    MarkupText {
        label: view.m.find("LineLabel")
        visible: view.m.find("LineLabel").visible
        x: 40
        y: 940
        width: 640
        height: 140
        font.pixelSize: 36
        color: "white"
    }
    // Confetti of the two emitters.
    Repeater {
        model: 20
        Rectangle {
            required property int index
            visible: view.m.find(index % 2 ? "Confetti1" : "Confetti2").emitting
            x: (index * 97) % 700
            y: 120 + (index * 61) % 500
            width: 14
            height: 24
            rotation: index * 37
            color: ["#ff6b6b", "#ffd54a", "#7fd67f", "#6bb5ff", "#e08aff"][index % 5]
        }
    }
    PanelButton {
        target: view.m.find("SkipButton")
        accent: "#b0c4de"
        x: 460
        y: 1170
        width: 240
        height: 80
        fontSize: 26
    }
}
