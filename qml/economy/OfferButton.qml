import QtQuick
import Brimvale.Engine

// One ascension offer: its icon, the tint over the whole button and the two-line text.
Rectangle {
    id: button
    property var target

    visible: target.visible
    radius: 18
    color: Qt.rgba(target.modulate.r * 0.45, target.modulate.g * 0.45, target.modulate.b * 0.45, 1)
    border.color: Qt.lighter(target.modulate, 1.3)
    border.width: 3
    opacity: area.pressed ? 0.8 : 1

    Image {
        id: icon
        visible: button.target.icon !== ""
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        fillMode: Image.PreserveAspectFit
        source: button.target.icon === "" ? "" : "qrc:/" + button.target.icon
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(192, 192) // qmllint disable type
    }
    Text {
        x: icon.visible ? 124 : 18
        width: parent.width - x - 14
        anchors.verticalCenter: parent.verticalCenter
        text: button.target.text
        textFormat: Text.PlainText
        color: "#fff6e0"
        style: Text.Raised
        styleColor: "#60000000"
        font.pixelSize: 28
        font.bold: true
        wrapMode: Text.WordWrap
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
