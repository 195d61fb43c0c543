import QtQuick
import Brimvale.App
import Brimvale.Engine

// The pop-up of Notify: every showing drops it in from above the stage, holds it and fades
// it out. A showing that comes while one is up starts the animation afresh with its text.
Item {
    id: popup
    property var m: Scenes.root.find("Canvas/Notification")

    width: 440
    height: 150
    opacity: 0
    visible: opacity > 0

    Item {
    id: body
    width: parent.width
    height: parent.height
    Rectangle {
        anchors.fill: parent
        radius: 20
        border.color: "#f2cf72"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#f0382a47" }
            GradientStop { position: 1; color: "#f01a1420" }
        }
    }
    TintedIcon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        texture: "assets/prestigestar.png"
        tint: "#f2cf72"
    }
    MarkupText {
        label: popup.m.find("Text")
        x: 80
        y: 16
        width: parent.width - 96
        height: parent.height - 24
        font.pixelSize: 30
        font.bold: true
    }
    }

    SequentialAnimation {
        id: inAnimation
        ParallelAnimation {
            NumberAnimation { target: popup; property: "opacity"; from: 0; to: 1; duration: 180 }
            NumberAnimation {
                target: body; property: "y"; from: -40; to: 0; duration: 260
                easing.type: Easing.OutBack
            }
        }
        PauseAnimation { duration: 2600 }
        NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 400 }
    }
    Connections {
        target: popup.m
        function onPlayed() {
            inAnimation.stop()
            inAnimation.start()
        }
    }
}
