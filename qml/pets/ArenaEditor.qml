pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.Engine
import "../core"

// The arena's team editor: the four type toggles, the roster of the chosen type and the
// preview card of the pet last chosen.
Rectangle {
    id: box
    property var editor

    visible: editor.visible
    x: 20
    y: 84
    width: 680
    height: 756
    radius: 18
    color: "#1b1621"
    border.color: "#c9a25a"
    border.width: 3

    // Presses on the editor stop here, not on the arena it covers.
    MouseArea { anchors.fill: parent }
    Row {
        x: 16
        y: 16
        spacing: 10
        Repeater {
            model: ["Animals", "Humanoid", "Magical", "Fables"]
            Rectangle {
                required property string modelData
                readonly property var toggle: box.editor.find(modelData)
                width: 154
                height: 54
                radius: 10
                color: toggle.checked ? "#c9a25a" : "#2b2433"
                border.color: "#c9a25a"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: parent.toggle.checked ? "#1d1724" : "#f3e9d2"
                    font.pixelSize: 21
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    // One of the group is always on: pressing the one that is on keeps it.
                    readonly property var target: parent.toggle
                    onClicked: if (!parent.toggle.checked) target.click()
                }
            }
        }
    }

    Grid {
        x: 16
        y: 86
        columns: 4
        spacing: 10
        Repeater {
            model: box.editor.rosterOrder
            Rectangle {
                id: tile
                required property string modelData
                readonly property var pet: box.editor.find("BattlePetContainer/" + modelData)
                visible: pet.visible
                width: 154
                height: 150
                radius: 12
                color: area.pressed ? "#3a3044" : "#251f2d"
                border.color: "#6b5a3a"
                border.width: 2
                TintedIcon {
                    x: (parent.width - width) / 2
                    y: 10
                    width: 84
                    height: 84
                    texture: tile.pet.icon
                    tint: "#f3e9d2"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 100
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.pet.text
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 18
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    readonly property var target: tile.pet
                    onClicked: target.click()
                }
            }
        }
    }

    PanelButton {
        target: box.editor.find("SaveClose")
        x: 200
        y: box.height - 84
        width: 280
        height: 64
    }

    ArenaPreview {
        card: box.editor.find("PreviewPet")
    }
}
