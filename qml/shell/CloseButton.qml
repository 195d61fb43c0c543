import QtQuick

// A panel's close button, top right of the panel: bound to the panel's "CloseButton".
Rectangle {
    id: button
    property var panel
    readonly property var target: panel.find("CloseButton")

    visible: target !== null && target.visible
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.margins: 12
    width: 56
    height: 56
    radius: 16
    color: area.pressed ? "#5a2020" : "#3a1a1a"
    border.color: "#d97a6a"
    border.width: 3
    Text {
        anchors.centerIn: parent
        text: "\u2715"
        color: "#ffe0d8"
        font.pixelSize: 28
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
