pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.Engine
import "../core"

// The arena's preview card: the pet's name, picture, types, grades and ability, with the
// three buttons that set it in a team slot.
Rectangle {
    id: view
    property var card

    visible: card.visible
    x: 40
    y: 60
    width: 600
    height: 640
    radius: 18
    color: "#15111a"
    border.color: "#e8c77a"
    border.width: 3

    // Presses on the card stop here, not on the roster it covers.
    MouseArea { anchors.fill: parent }
    // The name keeps clear of the back button: a long one shrinks to the room left of it.
    FittedMarkup {
        label: view.card.find("PetName")
        x: 16
        y: 12
        width: view.width - 32 - 136 - 8
        height: 80
        origin: Item.Center
        color: "#f3e9d2"
    }
    TintedIcon {
        x: 24
        y: 100
        width: 160
        height: 160
        texture: view.card.find("PetIcon").texture
        tint: "#f3e9d2"
    }
    MarkupText {
        label: view.card.find("Type")
        x: 200
        y: 110
        width: 160
        height: 70
        font.pixelSize: 24
    }
    Grid {
        x: 200
        y: 190
        columns: 4
        spacing: 8
        Repeater {
            model: ["HP", "ATK", "DEF", "SPD"]
            MarkupText {
                required property string modelData
                label: view.card.find(modelData)
                width: 88
                height: 64
                font.pixelSize: 22
            }
        }
    }
    MarkupText {
        label: view.card.find("Ability")
        x: 24
        y: 280
        width: view.width - 48
        height: 70
        color: "#cfc3ad"
        font.pixelSize: 22
    }
    Column {
        x: 100
        y: 360
        spacing: 10
        Repeater {
            model: ["Slot1Button", "Slot2Button", "Slot3Button"]
            PanelButton {
                required property string modelData
                target: view.card.find(modelData)
                width: 400
                height: 74
                fontSize: 21
            }
        }
    }
    PanelButton {
        target: view.card.find("BackButton")
        x: view.width - 136
        y: 16
        width: 120
        height: 52
    }
}
