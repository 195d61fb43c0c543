pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import Brimvale.Engine

// The ascension offers: up to six starting bonuses for the next run and the reroll.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/AscensionReward")

    x: m.position.x
    y: m.position.y
    width: 686
    height: 1060
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: "#e6140f22"
        border.color: "#b0c4de"
        border.width: 3
    }
    Text {
        y: 20
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Choose a Starting Bonus"
        color: "#e6ecff"
        font.pixelSize: 38
        font.bold: true
    }
    Column {
        x: 20
        y: 84
        spacing: 14
        Repeater {
            model: 6
            OfferButton {
                required property int index
                target: view.m.find("OfferButton" + (index + 1))
                width: 646
                height: 130
            }
        }
    }
    PanelButton {
        target: view.m.find("ReRollButton")
        accent: "#ffd54a"
        x: 193
        y: 958
        width: 300
        height: 80
        fontSize: 30
    }
}
