pragma ComponentBehavior: Bound

import QtQuick
import "../pets"
import Brimvale.Engine

// The charms' info window: what each resource's charms give, and its close button.
Rectangle {
    id: window
    property var model

    visible: model.visible
    radius: 18
    color: "#0e0b12"
    border.color: "#e8c77a"
    border.width: 3

    Column {
        x: 20
        y: 12
        width: parent.width - 40
        spacing: 10
        Repeater {
            model: ["GoldInfo", "WoodInfo", "HerbInfo", "OreInfo", "ManaInfo"]
            MarkupText {
                required property string modelData
                label: window.model.find(modelData)
                width: parent.width
                height: 128
                font.pixelSize: 20
            }
        }
    }
    PanelButton {
        target: window.model.find("CharmInfoGoAway")
        x: (parent.width - width) / 2
        y: parent.height - 64
        width: 200
        height: 54
    }
}
