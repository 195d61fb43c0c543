import QtQuick
import Brimvale.App
import "../core"

// The side menu's wandering-pet button: the active dog's picture in its tint, shown when
// the menu button's roll brings it up; a tap opens the wandering-pets panel.
Rectangle {
    id: button
    property var target: Scenes.root.find("Canvas/Navigation/DogButton")

    visible: target.visible
    x: 300
    y: 560
    width: 120
    height: 120
    radius: 60
    color: area.pressed ? "#3a3044" : "#251f2d"
    border.color: "#e8c77a"
    border.width: 3
    TintedIcon {
        anchors.centerIn: parent
        width: 90
        height: 90
        texture: button.target.icon
        tint: button.target.modulate
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
