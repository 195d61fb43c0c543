import QtQuick

// A button of the login screen bound to its Button model by the element's path below the
// screen's root. The player's press goes through click(), which a disabled model ignores.
Rectangle {
    id: button
    property var handler
    property string path
    readonly property var target: handler.find(path)
    property color accent: "#d8a94a"
    property bool primary: false
    property int fontSize: 32

    objectName: path
    visible: target.visible
    radius: 16
    opacity: target.disabled ? 0.45 : 1
    border.color: target.disabled ? "#4a4352" : accent
    border.width: 3
    gradient: Gradient {
        GradientStop {
            position: 0
            color: area.pressed && !button.target.disabled ? Qt.darker(button.accent, 1.8)
                 : button.primary ? Qt.darker(button.accent, 1.25) : "#352c40"
        }
        GradientStop {
            position: 1
            color: button.primary ? Qt.darker(button.accent, 2.2) : "#221c2a"
        }
    }

    Text {
        anchors.fill: parent
        anchors.margins: 6
        text: button.target.text
        textFormat: Text.PlainText
        color: button.target.disabled ? "#8c8496" : "#fbf3dc"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
