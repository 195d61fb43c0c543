import QtQuick

// A round main-screen shortcut with an icon, bound to its Button model. The player's press
// goes through click(); the model decides what opens.
Rectangle {
    id: button
    property var target
    property string iconSource
    property color accent: "#c9a25a"

    visible: target.visible
    width: 52
    height: 52
    radius: width / 2
    color: area.pressed ? Qt.darker(accent, 2.2) : "#2a2030"
    border.color: accent
    border.width: 3
    Image {
        anchors.centerIn: parent
        width: parent.width * 0.62
        height: width
        source: button.iconSource
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
