import QtQuick
import Brimvale.App

// The two player-name easter eggs on the main screen: the old friend's greeting under the
// header and the creature that peeks in beside the stage. Both stay hidden unless their
// models show them; scenes without them show nothing.
Item {
    id: eggs
    readonly property var canvas: Scenes.root.find("Canvas")
    readonly property var corvina: canvas.find("CorvinaEasteregg")
    readonly property var langrief: canvas.find("langrief")

    anchors.fill: parent

    Rectangle {
        visible: eggs.corvina !== null && eggs.corvina.visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124
        width: greeting.implicitWidth + 40
        height: 44
        radius: 22
        color: "#e62a1f33"
        border.color: "#c9a6ff"
        border.width: 2
        Text {
            id: greeting
            anchors.centerIn: parent
            text: eggs.corvina !== null ? eggs.corvina.text : ""
            textFormat: Text.PlainText
            color: "#f0dcff"
            font.pixelSize: 24
            font.bold: true
        }
    }
    Image {
        visible: eggs.langrief !== null && eggs.langrief.visible
        x: 560
        y: 560
        width: 96
        height: 96
        source: eggs.langrief !== null ? "qrc:/" + eggs.langrief.texture : ""
        sourceSize: Qt.size(192, 192)
        rotation: eggs.langrief !== null ? eggs.langrief.rotation : 0
    }
}
