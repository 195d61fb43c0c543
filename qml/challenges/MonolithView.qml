import QtQuick
import Brimvale.App
import "../core"

// The monolith on the stage: the stone in its place's tint, a halo while the player stands
// where it points, and the tap area (one tap names the place, two travel there).
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Monolith")

    width: 80
    height: 112
    visible: m.visible

    Rectangle {
        anchors.centerIn: parent
        width: 104
        height: 132
        radius: 52
        visible: view.m.find("Glow").visible
        color: Qt.rgba(view.m.modulate.r, view.m.modulate.g, view.m.modulate.b, 0.28)
        border.color: Qt.rgba(view.m.modulate.r, view.m.modulate.g, view.m.modulate.b, 0.9)
        border.width: 3
    }
    TintedIcon {
        anchors.fill: parent
        texture: view.m.texture
        // The tint's own opacity is for a sprite over the scene; here the stone stays solid.
        tint: Qt.rgba(view.m.modulate.r, view.m.modulate.g, view.m.modulate.b,
                      Math.min(1, view.m.modulate.a * 2))
    }
    MouseArea {
        anchors.fill: parent
        readonly property var target: view.m.find("Button")
        onClicked: target.click()
    }
}
