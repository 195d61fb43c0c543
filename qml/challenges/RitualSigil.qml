import QtQuick
import Brimvale.App

// The ritual sigil on the main screen: the shown resource's picture, fading in where the
// model puts it; a tap collects it.
Image {
    id: sigil
    property var m: Scenes.root.find("Canvas/RitualSigil")

    x: m.position.x
    y: m.position.y
    width: 96
    height: 96
    source: "qrc:/" + m.texture
    sourceSize: Qt.size(192, 192)
    opacity: m.modulate.a

    Rectangle {
        anchors.centerIn: parent
        z: -1
        width: 120
        height: 120
        radius: 60
        color: "#55f4a6d7"
        border.color: "#f4a6d7"
        border.width: 3
    }
    MouseArea {
        anchors.fill: parent
        readonly property var target: sigil.m.find("CollectSigil")
        onClicked: target.click()
    }
}
