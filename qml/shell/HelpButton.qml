import QtQuick

// A help button bound to its Button model: opens its topic in the help window. By default
// it stands top right of its panel, left of the panel's close button.
Rectangle {
    id: button
    property var target
    property int fontSize: 30

    visible: target !== null && target.visible
    x: parent.width - 136
    y: 12
    width: Math.max(56, label.implicitWidth + 28)
    height: 56
    radius: 28
    color: area.pressed ? "#5a4820" : "#33291a"
    border.color: "#e8c77a"
    border.width: 3
    Text {
        id: label
        anchors.centerIn: parent
        text: button.target ? button.target.text : ""
        textFormat: Text.PlainText
        color: "#ffe9b0"
        font.pixelSize: button.fontSize
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
