import QtQuick
import Brimvale.Engine
import "../core"
import "../account"

// The naming window over the town panel: a field and the button that makes its text the
// town's name. It has no cancel.
Item {
    id: box
    property var window

    visible: window.visible

    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: "#c0100c14"
    }
    Rectangle {
        anchors.centerIn: parent
        width: 600
        height: 330
        radius: 22
        color: "#241d2b"
        border.color: "#e8c77a"
        border.width: 3

        Text {
            x: 0
            y: 26
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Name your town"
            color: "#e8c77a"
            font.pixelSize: 38
            font.bold: true
        }
        LoginField {
            handler: box.window
            path: "LineEdit"
            x: 40
            y: 100
            width: 520
        }
        GameButton {
            target: box.window.find("Button")
            x: 170
            y: 208
            width: 260
            height: 90
            fontSize: 30
        }
    }
}
