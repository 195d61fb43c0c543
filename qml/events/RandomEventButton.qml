import QtQuick

// A button of the random event panel bound to its Button model; the player's press goes
// through click().
Rectangle {
    id: button
    property var target
    property color accent: "#c9a25a"
    property int fontSize: 22

    visible: target.visible
    radius: 14
    opacity: target.disabled ? 0.5 : 1
    border.color: target.disabled ? "#4a4352" : accent
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0; color: area.pressed && !button.target.disabled ? Qt.darker(button.accent, 1.6) : "#3d3146" }
        GradientStop { position: 1; color: area.pressed && !button.target.disabled ? Qt.darker(button.accent, 2.4) : "#231c29" }
    }

    Text {
        anchors.fill: parent
        anchors.margins: 8
        text: button.target.text
        textFormat: Text.PlainText
        color: button.target.disabled ? "#8c8496" : "#f6ecd6"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
