import QtQuick

// One panel of the main screen that waits off screen until the menu slides it in. The
// panel is built the first time it comes onto the screen and kept from then on; while it
// stands wholly off the screen nothing of it is drawn, nor walked through each frame by the
// renderer.
Item {
    id: holder
    // The panel's model: where it stands says whether any of it is on the screen.
    required property var model
    required property Component panel
    readonly property bool onScreen: model.visible && model.position.x < width
                                     && model.position.y < height
                                     && model.position.x > -width && model.position.y > -height
    property bool built: false

    anchors.fill: parent
    visible: onScreen
    onOnScreenChanged: if (onScreen) built = true
    Component.onCompleted: built = onScreen

    // The panel keeps its own size and places itself by its model. A repeater of one builds
    // it: this Qt's Loader cannot build a component bound to the file that declares it.
    Repeater {
        model: holder.built ? 1 : 0
        delegate: holder.panel
    }
}
