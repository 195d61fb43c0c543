import QtQuick

// A button of the profile and leaderboard panels bound to its Button model; the player's
// press goes through click(), which the model ignores while disabled or hidden.
Rectangle {
    id: button
    property var target
    property color accent: "#c9a25a"
    property int fontSize: 24
    property bool checkedLook: target.checked

    visible: target.visible
    height: 58
    radius: 14
    opacity: target.disabled ? 0.45 : 1
    color: area.pressed && !target.disabled ? Qt.darker(accent, 1.6)
         : checkedLook ? Qt.darker(accent, 2.2) : "#2b2433"
    border.color: target.disabled ? "#4a4352" : accent
    border.width: 2

    Text {
        anchors.fill: parent
        anchors.margins: 4
        text: button.target.text
        textFormat: Text.PlainText
        color: button.target.disabled ? "#8c8496" : "#f3e9d2"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
