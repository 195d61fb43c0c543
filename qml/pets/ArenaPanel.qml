pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"

// The pet arena: the three team slots and the button that opens the team editor. Parked
// off screen until the menu's arena entry slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/BattleArena")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 860
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#16121b" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Text {
        x: 24
        y: 14
        text: "Pet Arena"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Text {
        x: 24
        y: 86
        width: 672
        text: "Choose three pets for your arena team."
        color: "#cfc3ad"
        font.pixelSize: 24
        wrapMode: Text.WordWrap
    }

    Row {
        x: 24
        y: 150
        spacing: 18
        Repeater {
            model: 3
            Rectangle {
                required property int index
                readonly property string pet: view.m.Team[index]
                width: 212
                height: 300
                radius: 16
                color: "#1d1725"
                border.color: pet === "" ? "#4a4352" : "#c9a25a"
                border.width: 3
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    text: "Slot " + (parent.index + 1)
                    textFormat: Text.PlainText
                    color: "#e8c77a"
                    font.pixelSize: 24
                    font.bold: true
                }
                TintedIcon {
                    visible: parent.pet !== ""
                    x: (parent.width - width) / 2
                    y: 60
                    width: 150
                    height: 150
                    texture: view.m.iconOf(parent.pet)
                    tint: "#f3e9d2"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.pet === "" ? 130 : 226
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.pet === "" ? "Empty" : parent.pet
                    textFormat: Text.PlainText
                    color: parent.pet === "" ? "#8c8496" : "#f3e9d2"
                    font.pixelSize: 24
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    PanelButton {
        target: view.m.find("Button3")
        x: 210
        y: 490
        width: 300
        height: 80
        fontSize: 28
    }

    ArenaEditor {
        editor: view.m.find("EditTeam")
    }

    CloseButton {
        panel: view.m
    }

    HelpButton {
        target: view.m.find("PetInfo")
    }
}
