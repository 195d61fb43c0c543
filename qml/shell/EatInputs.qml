import QtQuick

// A panel's backdrop: it takes every press over the panel that nothing on the panel took,
// so that nothing on the grind screen beneath receives it.
MouseArea {
    property var panel
    readonly property var model: panel.find("EatInputs")

    visible: model !== null && model.visible
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: (wheel) => wheel.accepted = true
}
