import QtQuick
import Brimvale.Engine

// One resource counter: its icon and the caption the frame update writes.
Rectangle {
    id: chip
    property var label
    property string icon
    property color tint: "white"

    radius: 14
    color: "#2a2130"
    border.color: "#4a3b52"
    border.width: 2

    TintedIcon {
        id: picture
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        texture: chip.icon
        tint: chip.tint
    }
    MarkupText {
        label: chip.label
        anchors.left: picture.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        height: 34
        font.pixelSize: 26
        font.bold: true
    }
}
