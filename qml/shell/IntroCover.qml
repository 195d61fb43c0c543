import QtQuick
import Brimvale.App

// The cover the main scene fades in from: dark as the night sky, clear after about 3.3 s.
// Presses always go through it.
Rectangle {
    readonly property var model: Scenes.root.find("Canvas/Intro")

    anchors.fill: parent
    visible: model.visible && model.alpha > 0
    color: "#0d0a11"
    opacity: Math.max(0, model.alpha)
}
