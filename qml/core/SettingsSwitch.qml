import QtQuick

// One switch of the settings bound to its CheckBox model; a tap is the player's press.
Rectangle {
    id: row
    property var box
    property string caption

    width: 320
    height: 58
    radius: 12
    visible: box.visible
    color: area.pressed ? "#3a2f44" : "#2a2232"
    border.color: box.checked ? "#c9a25a" : "#463b50"
    border.width: 2

    Rectangle {
        id: tick
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 34
        height: 34
        radius: 8
        color: row.box.checked ? "#d9a441" : "#17121c"
        border.color: row.box.checked ? "#ffe1a0" : "#6c5f78"
        border.width: 2
        Text {
            anchors.centerIn: parent
            visible: row.box.checked
            text: "\u2713"
            color: "#241a10"
            font.pixelSize: 26
            font.bold: true
        }
    }
    Text {
        anchors.left: tick.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
        textFormat: Text.PlainText
        color: "#efe4cf"
        font.pixelSize: 22
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
    }
    MouseArea {
        id: area
        anchors.fill: parent
        readonly property var target: row.box
        onClicked: target.click()
    }
}
