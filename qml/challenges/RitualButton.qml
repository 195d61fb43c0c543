import QtQuick

// A ritual's toggle button: its resource's picture, and a lit frame while it is held down.
Rectangle {
    id: button
    property var target
    property string icon
    property color accent

    radius: 14
    opacity: target.disabled ? 0.4 : 1
    color: target.checked ? Qt.darker(accent, 2.2) : "#241d2a"
    border.color: target.checked ? accent : "#4a3b52"
    border.width: target.checked ? 4 : 2

    Image {
        visible: button.icon !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 60
        height: 60
        source: button.icon === "" ? "" : "qrc:/assets/" + button.icon + ".png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(120, 120) // qmllint disable type
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.icon === "" ? (parent.height - height) / 2 : 78
        text: button.target.text
        textFormat: Text.PlainText
        color: "#f3e9d2"
        font.pixelSize: 22
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
