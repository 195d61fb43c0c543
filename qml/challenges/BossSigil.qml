import QtQuick
import "../core"

// One of the nine sigils of the fight, where and how big the model places it: dark until
// the boss lights it, a tap goes to the model.
Rectangle {
    id: sigil
    property var target
    property string picture
    readonly property bool lit: target.modulate.r > 0.5

    x: target.position.x
    y: target.position.y
    width: target.size.width
    height: target.size.height
    radius: 28
    color: lit ? "#4a3a18" : "#1c1622"
    border.color: lit ? "#ffe7a8" : "#4a3b52"
    border.width: lit ? 5 : 2

    TintedIcon {
        anchors.centerIn: parent
        width: parent.width * 0.62
        height: parent.height * 0.62
        texture: sigil.picture
        tint: sigil.target.modulate
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sigil.target.click()
    }
}
