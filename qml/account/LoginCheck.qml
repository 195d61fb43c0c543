import QtQuick

// A check box bound to its CheckBox model; a tap is the player's press.
Item {
    id: box
    property var handler
    property string path
    readonly property var target: handler.find(path)

    objectName: path
    visible: target.visible
    height: 56

    Rectangle {
        id: tick
        width: 44
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        radius: 10
        color: box.target.checked ? "#d8a94a" : "#15111a"
        border.color: "#d8a94a"
        border.width: 3
        Text {
            anchors.centerIn: parent
            visible: box.target.checked
            text: "\u2713"
            color: "#1a1420"
            font.pixelSize: 32
            font.bold: true
        }
    }
    Text {
        anchors.left: tick.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        text: box.target.text
        textFormat: Text.PlainText
        color: "#e9dfc8"
        font.pixelSize: 28
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.target.click()
    }
}
