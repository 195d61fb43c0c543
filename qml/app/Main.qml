import QtQuick
import Brimvale.App
import QtQuick.Window

// The game window: a 720 x 1280 design canvas fitted to the window by the aspect mode,
// showing whichever scene the switcher holds.
Window {
    id: window
    width: 405
    height: 720
    visible: true
    color: "black"
    title: "Brimvale"

    readonly property real designWidth: 720
    readonly property real designHeight: 1280
    readonly property int mode: AspectWindow.mode
    readonly property real fitScale: Math.min(width / designWidth, height / designHeight)

    Item {
        id: canvas
        objectName: "canvas"
        // Stretch: both axes scaled on their own. Proportions: one scale, bars around.
        // Keep width: one scale from the width; the visible height follows the window.
        width: designWidth
        height: window.mode === 2 ? window.height / (window.width / designWidth) : designHeight
        x: window.mode === 1 ? (window.width - designWidth * window.fitScale) / 2 : 0
        y: window.mode === 1 ? (window.height - designHeight * window.fitScale) / 2 : 0
        clip: true
        transform: Scale {
            xScale: window.mode === 0 ? window.width / designWidth
                  : window.mode === 1 ? window.fitScale : window.width / designWidth
            yScale: window.mode === 0 ? window.height / designHeight
                  : window.mode === 1 ? window.fitScale : window.width / designWidth
        }

        Loader {
            id: sceneView
            anchors.fill: parent
            source: Scenes.view === "" ? "" : Qt.resolvedUrl("../" + Scenes.view)
        }
    }
}
