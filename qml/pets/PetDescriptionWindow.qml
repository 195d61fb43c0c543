import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"

// The pet description window over the pets panel: the pet's picture in its tint, its
// title, and the effect and biography text, which scrolls when it is longer than the card.
Rectangle {
    id: card
    property var m: Scenes.root.find("Canvas/Pets/PetDescription")

    visible: m.visible
    x: 20
    y: 84
    width: 680
    height: 756
    radius: 18
    color: "#1b1621"
    border.color: "#c9a25a"
    border.width: 3

    // Presses on the window stop here, not on what it covers.
    MouseArea { anchors.fill: parent }
    TintedIcon {
        x: (card.width - width) / 2
        y: 20
        width: 150
        height: 150
        texture: card.m.find("PetSprite").texture
        tint: card.m.find("PetSprite").modulate
    }
    MarkupText {
        label: card.m.find("PetTitle")
        x: 20
        y: 176
        width: card.width - 40
        height: 76
        color: "#f3e9d2"
    }
    MarkupText {
        id: description
        label: card.m.find("Description")
        x: 28
        y: 256
        width: card.width - 56
        height: card.height - 272
        color: "#f3e9d2"
        font.pixelSize: 22
        clip: true

        MouseArea {
            property real lastY
            anchors.fill: parent
            onPressed: mouse => lastY = mouse.y
            onPositionChanged: mouse => {
                const top = Math.max(0, description.contentHeight - description.height)
                description.contentY = Math.min(top, Math.max(0, description.contentY + lastY - mouse.y))
                lastY = mouse.y
            }
        }
    }
    // Drawn as every other close button of the game.
    PanelButton {
        target: card.m.find("CloseDescrip")
        caption: "\u2715"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 14
        width: 56
        height: 56
        accent: "#d97a6a"
        fontSize: 26
    }
}
