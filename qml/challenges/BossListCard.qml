import QtQuick
import "../core"

// One boss of the boss list: its picture and name, with the trophy and title markers the
// menu's check shows. Hidden until the boss unlocks.
Rectangle {
    id: card
    property var target
    property string picture
    property color accent: "#d94c4c"
    readonly property var trophy: target.find("Trophy")
    readonly property var title: target.find("Title")

    visible: target.visible
    width: 216
    height: 150
    radius: 16
    color: area.pressed ? Qt.darker(accent, 2.2) : "#2a2030"
    border.color: accent
    border.width: 2

    TintedIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 84
        height: 84
        texture: card.picture
        tint: Qt.lighter(card.accent, 1.3)
    }
    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
        height: 46
        text: card.target.text
        textFormat: Text.PlainText
        color: "#f3e9d2"
        font.pixelSize: 19
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    TintedIcon {
        visible: card.trophy.visible
        x: 8
        y: 8
        width: 34
        height: 34
        texture: "assets/bosses/trophy.png"
        tint: "#e8c230"
    }
    TintedIcon {
        visible: card.title.visible
        x: parent.width - 42
        y: 8
        width: 34
        height: 34
        texture: "assets/bosses/title.png"
        tint: "#8fd0ff"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: card.target.click()
    }
}
