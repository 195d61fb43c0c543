import QtQuick
import Brimvale.App
import "../pets"
import Brimvale.Engine
import "../shell"

// The crucible panel: the demand in force with its count, the demands met, the ascend
// button and the ascension's confirmation over the panel.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Crucible")
    readonly property var confirm: m.find("AscendConfirm")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 900
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#8f6fb8"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2238" }
            GradientStop { position: 1; color: "#120e1a" }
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
        source: "qrc:/assets/menu/crucible.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(112, 112) // qmllint disable type
    }
    Text {
        x: 90
        y: 16
        text: "The Crucible"
        color: "#d8c4f4"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 90
        y: 70
        width: 610
        text: "Sell gear of the demanded tier to appease the Crucible"
        color: "#b4a6c6"
        font.pixelSize: 20
        wrapMode: Text.WordWrap
    }

    // The demand in force, over a glowing bowl.
    Rectangle {
        x: 60
        y: 150
        width: 600
        height: 420
        radius: 300
        color: "#1a1426"
        border.color: "#5c4a7a"
        border.width: 2
        Rectangle {
            anchors.centerIn: parent
            width: 360
            height: 360
            radius: 180
            color: "#33d8a0ff"
        }
        MarkupText {
            label: view.m.find("DemandName")
            x: 20
            y: 110
            width: 560
            height: 80
            font.pixelSize: 46
            font.bold: true
            color: "white"
        }
        MarkupText {
            label: view.m.find("DemandCount")
            x: 20
            y: 210
            width: 560
            height: 80
            font.pixelSize: 42
            color: "white"
        }
    }
    Text {
        x: 0
        y: 600
        width: 720
        horizontalAlignment: Text.AlignHCenter
        text: view.m.find("DemandsMet").text
        textFormat: Text.PlainText
        color: "#e8dcff"
        font.pixelSize: 32
    }
    PanelButton {
        target: view.m.find("AscendButton")
        accent: "#b0c4de"
        x: 160
        y: 680
        width: 400
        height: 100
        fontSize: 40
    }

    // The confirmation over the whole panel.
    Rectangle {
        visible: view.confirm.visible
        anchors.fill: parent
        radius: 22
        color: "#d80a0812"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 560
            height: 320
            radius: 20
            color: "#2a2238"
            border.color: "#b0c4de"
            border.width: 3
            Text {
                x: 20
                y: 30
                width: 520
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Ascend?\nYour run starts over; your pets, titles and trophies stay."
                color: "#f3e9d2"
                font.pixelSize: 28
            }
            PanelButton {
                target: view.confirm.find("YesAscend")
                accent: "#7fd67f"
                x: 40
                y: 200
                width: 220
                height: 84
                fontSize: 34
            }
            PanelButton {
                target: view.confirm.find("NoAscend")
                accent: "#e07a7a"
                x: 300
                y: 200
                width: 220
                height: 84
                fontSize: 34
            }
        }
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
