pragma ComponentBehavior: Bound

import QtQuick

// A button of the menu, the map or the store bound to its Button model: the player's press
// goes through click(), which the model ignores while disabled. A disabled button with
// `lockable` set reads as locked (padlock, dimmed); otherwise it is only dimmed.
Rectangle {
    id: button
    property var target
    property string iconSource: ""
    property color accent: "#c9a25a"
    property color iconDisc: Qt.darker(accent, 2.2)
    property int fontSize: 24
    property int iconSize: 56
    property bool lockable: false
    property bool selected: false
    // Icon above the caption instead of beside it.
    property bool vertical: false
    // Up to two decoration models, drawn as gems in the top corners while on show.
    property var decorations: []
    property int textAlign: iconSource === "" || vertical ? Text.AlignHCenter : Text.AlignLeft

    readonly property bool locked: lockable && target.disabled
    readonly property bool dim: target.disabled

    visible: target.visible
    radius: 14
    color: area.pressed && !dim ? Qt.darker(accent, 1.8)
         : selected ? Qt.rgba(accent.r, accent.g, accent.b, 0.28) : "#2b2433"
    border.color: dim ? "#4a4352" : accent
    border.width: selected ? 4 : 2

    Rectangle {
        id: disc
        visible: button.iconSource !== ""
        x: button.vertical ? (button.width - width) / 2 : 10
        y: button.vertical ? 10 : (button.height - height) / 2
        width: button.iconSize + 12
        height: width
        radius: width / 2
        color: button.dim ? "#231e29" : button.iconDisc
        border.color: button.dim ? "#3d3446" : button.accent
        border.width: 2
        Image {
            anchors.centerIn: parent
            width: Math.round(button.iconSize * 0.8)
            height: width
            source: button.locked ? "qrc:/assets/menu/locked.png" : button.iconSource
            // This linter types Qt.size() as a QSizeF; the engine converts it.
            sourceSize: Qt.size(96, 96) // qmllint disable type
            opacity: button.dim ? 0.35 : 1
            smooth: true
        }
    }

    Text {
        anchors.fill: parent
        anchors.leftMargin: disc.visible && !button.vertical ? disc.x + disc.width + 10 : 6
        anchors.rightMargin: 6
        anchors.topMargin: disc.visible && button.vertical ? disc.y + disc.height + 2 : 4
        anchors.bottomMargin: 4
        text: button.target.text
        textFormat: Text.PlainText
        color: button.dim ? "#8c8496" : "#f3e9d2"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: button.textAlign
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
    }

    Repeater {
        model: button.decorations
        Rectangle {
            required property var modelData
            required property int index
            visible: modelData.visible
            x: index === 0 ? 12 : button.width - 12 - width
            y: 12
            width: 14
            height: 14
            rotation: 45
            color: button.accent
            border.color: "#f3e9d2"
            border.width: 1
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
