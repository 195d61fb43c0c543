import QtQuick
import Brimvale.App

// The ridden steed's badge on the main screen: a ring and disc in the steed's colour around
// the saddle. Hidden while no steed is ridden; a tap opens the steeds panel.
Item {
    id: icon
    property var m: Scenes.root.find("Canvas/SteedIcon")
    readonly property color tint: m.modulate

    width: 84
    height: 84
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(icon.tint.r * 0.35, icon.tint.g * 0.35, icon.tint.b * 0.35, 0.9)
        border.color: icon.tint
        border.width: 4
    }
    Image {
        anchors.centerIn: parent
        width: 52
        height: 52
        source: "qrc:/assets/steeds/saddle.png"
        sourceSize: Qt.size(104, 104)
        smooth: true
    }
    MouseArea {
        anchors.fill: parent
        readonly property var target: icon.m.find("Button")
        onClicked: target.click()
    }
}
