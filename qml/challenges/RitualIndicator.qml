import QtQuick
import Brimvale.App

// The running ritual's mark on the main screen: a pink frame and arrow on the resource chip
// of that ritual. `rows` gives each resource's chip rectangle in the screen's layout.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/RitualIndicator")
    property var rows: ({})
    readonly property var row: rows[m.markedRow]

    visible: row !== undefined
    x: row ? row.x : 0
    y: row ? row.y : 0
    width: row ? row.width : 0
    height: row ? row.height : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 16
        color: "transparent"
        border.color: "#f4a6d7"
        border.width: 3
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2726"
        color: "#f4a6d7"
        font.pixelSize: 26
    }
}
