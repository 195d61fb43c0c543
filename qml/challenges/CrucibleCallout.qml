import QtQuick
import Brimvale.App
import Brimvale.Engine

// The crucible's caption on the main screen: the demand and its count, or "Ascend".
Rectangle {
    id: view
    readonly property var callout: Scenes.root.find("Canvas/CharacterStats/CrucibleCallout")

    visible: callout.visible
    width: 300
    height: 130
    radius: 16
    color: "#d91a1420"
    border.color: "#8f6fb8"
    border.width: 2
    MarkupText {
        label: view.callout
        anchors.fill: parent
        anchors.margins: 6
        font.pixelSize: 24
        color: "white"
    }
}
