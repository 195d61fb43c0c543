pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import "../shell"

// The charms panel: a row per resource with its regular and mega counters and the convert
// button, the convert-all and info buttons, and the info window over them.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Charms")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 800
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#16121b" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Text {
        x: 24
        y: 14
        text: "Charms"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 330
        y: 34
        width: 150
        text: "Charms"
        color: "#b9a98a"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        x: 430
        y: 34
        width: 110
        text: "Mega"
        color: "#b9a98a"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        x: 16
        y: 70
        spacing: 10
        Repeater {
            model: [
                { kind: "Gold", name: "Merchant", icon: "goldicon", tint: "#ffd54a" },
                { kind: "Wood", name: "Forester", icon: "woodicon", tint: "#c98a4b" },
                { kind: "Herb", name: "Forager", icon: "herbicon", tint: "#5fcf5f" },
                { kind: "Ore", name: "Mineral", icon: "oreicon", tint: "#c8c8c8" },
                { kind: "Soul", name: "Magus", icon: "manaicon", tint: "#da70d6" }
            ]
            CharmRow {
                required property var modelData
                panel: view.m
                kind: modelData.kind
                name: modelData.name
                icon: "qrc:/assets/" + modelData.icon + ".png"
                tint: modelData.tint
                width: 688
                height: 118
            }
        }
    }

    PanelButton {
        target: view.m.find("CharmInfoButton")
        x: 16
        y: 700
        width: 400
        height: 70
        fontSize: 28
    }
    PanelButton {
        target: view.m.find("CharmInfoButton2")
        x: 432
        y: 700
        width: 272
        height: 70
        fontSize: 28
    }

    CharmInfoWindow {
        model: view.m.find("CharmInfo")
        x: 40
        y: 10
        width: 640
        height: 780
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
