import QtQuick
import Brimvale.App

// A pet's button in a tab of the pets panel: its picture once the pet is owned, a locked
// face until then, and the info button in the corner when the pet has one.
Rectangle {
    id: tile
    property var target
    readonly property var info: target.find("PetInfoButton")
    // The pet on the stage wears the same picture as its button.
    readonly property bool active: target.icon !== "" && target.icon === Scenes.root.find("Canvas/PetBounce").texture

    radius: 14
    color: area.pressed && !target.disabled ? "#3d3247" : "#241d2b"
    border.color: active ? "#7fd08a" : target.disabled ? "#3d3545" : "#c9a25a"
    border.width: active ? 4 : 2

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: parent.width - 48
        height: width
        visible: tile.target.icon !== ""
        source: tile.target.icon === "" ? "" : "qrc:/" + tile.target.icon
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(128, 128) // qmllint disable type
        smooth: true
    }
    Text {
        anchors.centerIn: parent
        visible: tile.target.icon === ""
        text: "?"
        color: tile.target.disabled ? "#4f4658" : "#e8c77a"
        font.pixelSize: 56
        font.bold: true
    }
    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: parent.width
        visible: !tile.target.disabled
        text: tile.target.text
        textFormat: Text.PlainText
        color: "#f3e9d2"
        font.pixelSize: 18
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: tile.target.click()
    }
    Rectangle {
        visible: tile.info !== null && tile.info.visible
        x: parent.width - width - 6
        y: 6
        width: 36
        height: 36
        radius: 18
        color: "#3a5f8f"
        border.color: "#9cc3f0"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "i"
            color: "white"
            font.pixelSize: 22
            font.bold: true
            font.italic: true
        }
        MouseArea {
            anchors.fill: parent
            readonly property var target: tile.info
            onClicked: target.click()
        }
    }
}
