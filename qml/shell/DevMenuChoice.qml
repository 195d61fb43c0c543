pragma ComponentBehavior: Bound

import QtQuick

// One choice of the developer menu: its caption and the chosen item, stepped with the
// arrows. Nothing is chosen until the first step.
Item {
    id: choice
    property string caption
    property var items: []
    property int index: -1
    signal chosen(int index)

    width: 300
    height: 74

    function step(by) {
        const n = items.length
        index = index < 0 ? (by > 0 ? 0 : n - 1) : (index + by + n) % n
        chosen(index)
    }

    Text {
        text: choice.caption
        textFormat: Text.PlainText
        color: "#bfb3a0"
        font.pixelSize: 18
    }
    Rectangle {
        y: 24
        width: parent.width
        height: 48
        radius: 10
        color: "#2b2433"
        border.color: "#7a7a7a"
        border.width: 2
        Text {
            anchors.centerIn: parent
            width: parent.width - 100
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: choice.index < 0 ? "-" : choice.items[choice.index]
            textFormat: Text.PlainText
            color: "#f3e9d2"
            font.pixelSize: 22
        }
        Repeater {
            model: [-1, 1]
            Rectangle {
                required property int modelData
                x: modelData < 0 ? 4 : parent.width - width - 4
                y: 4
                width: 44
                height: 40
                radius: 8
                color: arrow.pressed ? "#4a4352" : "#3a3342"
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData < 0 ? "<" : ">"
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 24
                    font.bold: true
                }
                MouseArea {
                    id: arrow
                    anchors.fill: parent
                    onClicked: choice.step(parent.modelData)
                }
            }
        }
    }
}
