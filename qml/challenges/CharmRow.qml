import QtQuick
import "../pets"
import Brimvale.Engine

// One resource of the charms panel: its picture, the two counters and the convert button.
Rectangle {
    id: row
    property var panel
    property string kind
    property string name
    property string icon
    property color tint

    radius: 16
    color: "#241d2a"
    border.color: "#4a3b52"
    border.width: 2

    Image {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        source: row.icon
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(128, 128) // qmllint disable type
        // A tap on the picture converts ten charms at once (not for mana).
        MouseArea {
            readonly property var target: row.panel.find(row.kind === "Gold" ? "Button"
                                                                             : row.kind + "Button")
            anchors.fill: parent
            enabled: target !== null
            onClicked: target.click()
        }
    }
    Text {
        x: 92
        y: 18
        text: row.name + " Charms"
        textFormat: Text.PlainText
        color: row.tint
        font.pixelSize: 26
        font.bold: true
    }
    Text {
        x: 92
        y: 62
        text: "Mega " + row.name
        textFormat: Text.PlainText
        color: "#b9a98a"
        font.pixelSize: 20
    }
    Text {
        x: 314
        width: 150
        anchors.verticalCenter: parent.verticalCenter
        text: row.panel.find(row.kind + "Charms").text
        textFormat: Text.PlainText
        color: "#f3e9d2"
        font.pixelSize: 34
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        x: 414
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        text: row.panel.find("M" + row.kind + "Charms").text
        textFormat: Text.PlainText
        color: row.tint
        font.pixelSize: 34
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    PanelButton {
        id: convert
        target: row.panel.find(row.kind + "ConvertButton")
        accent: row.tint
        x: 536
        width: 140
        height: 100
        anchors.verticalCenter: parent.verticalCenter
        fontSize: 20
        Image {
            readonly property var model: convert.target.find("Icon")
            visible: model.visible
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 6
            width: 28
            height: 28
            source: "qrc:/" + model.texture
            // This linter types Qt.size() as a QSizeF; the engine converts it.
            sourceSize: Qt.size(56, 56) // qmllint disable type
        }
    }
}
