pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"

// The quests panel: the four steed quests and the rarity quest lines down the left, the
// log of the one last pressed on the right. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Quests")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 770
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
        text: "Quests"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }

    Column {
        x: 12
        y: 72
        spacing: 8
        Text {
            text: "Steed Quests"
            color: "#b9a98a"
            font.pixelSize: 20
        }
        Repeater {
            model: [
                { button: "OmenButton", accent: "#e04040", face: "#3a1414" },
                { button: "BeastialButton", accent: "#4fbf4f", face: "#173317" },
                { button: "CelestialButton", accent: "#40d0e0", face: "#123038" },
                { button: "RadiantButton", accent: "#e8d040", face: "#3a3212" }
            ]
            // Each steed quest with its log beside it, opened in the help window.
            Row {
                required property var modelData
                spacing: 4
                GameButton {
                    target: view.m.find(parent.modelData.button)
                    accent: parent.modelData.accent
                    face: parent.modelData.face
                    width: 210
                    height: 56
                    fontSize: 20
                }
                GameButton {
                    target: view.m.find("QuestLogs/" + parent.modelData.button)
                    accent: parent.modelData.accent
                    face: parent.modelData.face
                    width: 54
                    height: 56
                    fontSize: 18
                }
            }
        }
        Item { width: 1; height: 6 }
        Text {
            text: "Rarity Quests"
            color: "#b9a98a"
            font.pixelSize: 20
        }
        Repeater {
            model: [
                { button: "CommonQuestButton", accent: "#d8d8d8" },
                { button: "UncommonQuestButton", accent: "#5fcf5f" },
                { button: "RareQuestButton", accent: "#5f9fff" },
                { button: "EpicQuestButton", accent: "#b070f0" },
                { button: "LegendaryQuestButton", accent: "#f0a030" },
                { button: "MythicalQuestButton", accent: "#f05050" }
            ]
            GameButton {
                required property var modelData
                required property int index
                target: view.m.find(modelData.button)
                accent: modelData.accent
                face: "#2b2433"
                width: 240
                height: index === 0 ? 62 : 50
                fontSize: 18
            }
        }
    }

    // The log area; a long page scrolls under the player's finger.
    Rectangle {
        x: 286
        y: 72
        width: 422
        height: 682
        radius: 16
        color: "#120e16"
        border.color: "#4a3b52"
        border.width: 2
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            contentWidth: width
            contentHeight: info.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            MarkupText {
                id: info
                label: view.m.find("QuestInfo")
                width: scroller.width
                height: Math.max(info.contentHeight, scroller.height)
                color: "#eadfca"
                // A new page starts from its top.
                onTextChanged: scroller.contentY = 0
            }
        }
    }

    HelpButton {
        target: view.m.find("Questinfob")
    }
    CloseButton {
        panel: view.m
    }
}
