import QtQuick

// A button of the steeds panel bound to its Button model: the player's press goes through
// click(), which the model ignores while disabled.
Rectangle {
    id: button
    property var target
    property color accent: "#c9a25a"
    property int fontSize: 22
    // The view may say more than the model's caption (the ridden steed's button).
    property string caption: target.text

    visible: target.visible
    radius: 12
    opacity: target.disabled ? 0.45 : 1
    color: area.pressed && !target.disabled ? Qt.darker(accent, 1.6) : "#2b2433"
    border.color: target.disabled ? "#4a4352" : accent
    border.width: 2

    Text {
        anchors.fill: parent
        anchors.margins: 4
        text: button.caption
        textFormat: Text.PlainText
        color: button.target.disabled ? "#8c8496" : "#f3e9d2"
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
