pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../shell"

// The steeds panel: four steed cards, the active steed, the experience callout and the
// feed shop. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Steeds")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 770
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
        text: "Steeds"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    MarkupText {
        label: view.m.find("ManaCallout")
        x: 200
        y: 24
        width: 370
        height: 36
    }

    MarkupText {
        label: view.m.find("ActiveSteed")
        x: 24
        y: 80
        width: 360
        height: 40
        font.pixelSize: 28
    }
    PanelButton {
        target: view.m.find("XPCalloutButton")
        x: 430
        y: 72
        width: 100
        height: 50
    }
    PanelButton {
        target: view.m.find("UnequipButton")
        x: 546
        y: 72
        width: 150
        height: 50
    }

    Column {
        x: 16
        y: 132
        spacing: 8
        SteedCard {
            panel: view.m; steed: "Omen"; calloutName: "OmenCallout"
            iconSource: "qrc:/assets/steeds/omen.png"; accent: "#e04a3c"
            width: 688; height: 108
        }
        SteedCard {
            panel: view.m; steed: "Radiant"; calloutName: "RadiantCallout"
            iconSource: "qrc:/assets/steeds/radiant.png"; accent: "#e8c230"
            width: 688; height: 108
        }
        SteedCard {
            panel: view.m; steed: "Celestial"; calloutName: "CelestialCallout"
            iconSource: "qrc:/assets/steeds/celestial.png"; accent: "#34c6d8"
            width: 688; height: 108
        }
        SteedCard {
            panel: view.m; steed: "Beastial"; calloutName: "BeastCallout"
            iconSource: "qrc:/assets/steeds/beastial.png"; accent: "#3fbf5f"
            width: 688; height: 108
        }
    }

    // The experience callout floats over the cards while it is shown.
    Rectangle {
        readonly property var label: view.m.find("XPCallout")
        visible: label.visible
        x: 110
        y: 128
        width: 500
        height: 96
        radius: 14
        color: "#0e0b12"
        border.width: 3
        border.color: "#e8c77a"
        // Presses on the callout stop here, not on the card it covers.
        MouseArea { anchors.fill: parent }
        MarkupText {
            label: parent.label
            anchors.fill: parent
            anchors.margins: 10
            font.pixelSize: 28
        }
    }

    Image {
        x: 24
        y: 600
        width: 40
        height: 40
        source: "qrc:/assets/steeds/feed.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(80, 80) // qmllint disable type
    }
    MarkupText {
        label: view.m.find("FeedCallout")
        x: 72
        y: 604
        width: 400
        height: 36
        font.pixelSize: 28
        color: "#f0d890"
    }

    Grid {
        x: 16
        y: 648
        columns: 3
        spacing: 8
        Repeater {
            model: ["Buy1Button", "Buy100Button", "Buy1000Button", "Buy100KButton",
                    "Buy1MButton", "Buy10MButton"]
            PanelButton {
                required property string modelData
                target: view.m.find(modelData)
                accent: "#6fa8e8"
                fontSize: 19
                width: 224
                height: 52
            }
        }
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
