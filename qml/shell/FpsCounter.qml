import QtQuick
import Brimvale.App

// The frame counter, small in the top left corner over the header.
Text {
    readonly property var model: Scenes.root.find("Canvas/fpscounter")

    x: 6
    y: 2
    visible: model.visible
    text: model.text
    textFormat: Text.PlainText
    color: "#a09aa8"
    font.pixelSize: 14
}
