pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"

// The pet quick menu at the right edge of the main screen: the tab slides it out and
// back; its five favourite slots make a pet active, the edit button opens the editor.
Item {
    id: menu
    property var m: Scenes.root.find("Canvas/PetQuickMenu")

    x: m.position.x
    y: m.position.y
    width: 112
    height: 540
    visible: m.visible

    // The tab hangs out of the screen's edge while the menu is closed, in the gap between
    // the gathering tools and the progress bar.
    Rectangle {
        x: -58
        y: 424
        width: 62
        height: 48
        radius: 10
        color: tabArea.pressed ? "#3d3247" : "#2b2433"
        border.color: "#c9a25a"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: menu.m.find("Button").text
            textFormat: Text.PlainText
            color: "#e8c77a"
            font.pixelSize: 30
            font.bold: true
        }
        MouseArea {
            id: tabArea
            anchors.fill: parent
            readonly property var target: menu.m.find("Button")
            onClicked: target.click()
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#1d1724"
        border.color: "#7a6338"
        border.width: 2
        // Presses on the menu stop here, not on the shortcuts it covers.
        MouseArea { anchors.fill: parent }
    }
    Column {
        x: 10
        y: 10
        spacing: 8
        Repeater {
            model: 5
            Item {
                id: slot
                required property int index
                readonly property var button: menu.m.find("slotbutton" + index)
                readonly property var filler: menu.m.find("slotfiller" + index)
                width: 92
                height: 84
                Rectangle {
                    anchors.fill: parent
                    visible: slot.filler.visible
                    radius: 12
                    color: "#15111a"
                    border.color: "#3d3545"
                    border.width: 2
                }
                Rectangle {
                    anchors.fill: parent
                    visible: slot.button.visible
                    radius: 12
                    color: slotArea.pressed ? "#3d3247" : "#2b2433"
                    border.color: slot.button.modulate
                    border.width: 2
                    TintedIcon {
                        anchors.centerIn: parent
                        width: 64
                        height: 64
                        texture: slot.button.icon
                        tint: slot.button.modulate
                    }
                    MouseArea {
                        id: slotArea
                        anchors.fill: parent
                        readonly property var target: slot.button
                        onClicked: target.click()
                    }
                }
            }
        }
    }
    PanelButton {
        target: menu.m.find("EditBtn")
        x: 10
        y: menu.height - 66
        width: 92
        height: 56
        fontSize: 20
    }
}
