import QtQuick
import Brimvale.App
import "../core"

// The crucible's caption on the main screen: the demand and its count, or "Ascend". It stops
// short of the tools' column beside it, and a long demand shrinks to fit rather than wrap.
Rectangle {
    id: view
    readonly property var callout: Scenes.root.find("Canvas/CharacterStats/CrucibleCallout")

    visible: callout.visible
    width: 244
    height: 130
    radius: 16
    color: "#d91a1420"
    border.color: "#8f6fb8"
    border.width: 2
    FittedMarkup {
        label: view.callout
        anchors.fill: parent
        anchors.margins: 8
        origin: Item.Center
        font.pixelSize: 24
        color: "white"
    }
}
