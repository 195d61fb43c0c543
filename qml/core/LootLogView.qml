import QtQuick
import Brimvale.App
import Brimvale.Engine

// The loot log: a strip along the bottom of the screen that follows its newest line, or
// opened wide over the screen (the log toggle slides the LogButton and resizes the log).
Item {
    id: view
    property var button: Scenes.root.find("Canvas/LogButton")
    property var log: button.find("LootLog")

    // The LogButton's place is its anchor in the scene: collapsed at (280, 960), opened at
    // (280, 135); the log itself stands 195 below and runs the canvas's full width.
    x: button.position.x - 280
    y: button.position.y + 195
    width: log.size.width > 0 ? log.size.width : 720
    height: log.size.height > 0 ? log.size.height : 125
    visible: button.visible

    Rectangle {
        anchors.fill: parent
        color: "#e6120e16"
        border.color: "#5b4a3a"
        border.width: 2
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 3
        color: "#c9a25a"
    }
    // The log's toggle, as large as the log and under its text, which takes the wheel for
    // scrolling. A tap presses the toggle once the double-tap time has passed without a
    // second tap; a double tap goes to the log's own input, so a double tap toggles once.
    MouseArea {
        id: toggleArea
        readonly property var target: view.button.find("ToggleButton")
        anchors.fill: parent
        onClicked: single.restart()
        onDoubleClicked: {
            single.stop()
            Scenes.root.find("Canvas/Navigation").lootLogDoubleClicked()
        }
        Timer {
            id: single
            // This linter sees Qt.styleHints as a bare QObject; it is QStyleHints.
            interval: Qt.styleHints.mouseDoubleClickInterval // qmllint disable type
            onTriggered: toggleArea.target.click()
        }
    }
    MarkupText {
        id: text
        label: view.log
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 6
        anchors.bottomMargin: 4
        font.pixelSize: 22
        color: "#e9e1d4"
    }
}
