pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"

// The bones dice game: the buy-in with its amount box, its amount buttons and the windfall
// chance; then the game with the pot, the winnings, the nine dice and the roll-again,
// cash-out and end-game buttons. Parked off screen until the menu slides it in.
Item {
    id: view
    property var panel: Scenes.root.find("Canvas/Bones")
    readonly property var m: panel.find("BonesGame")
    readonly property var buyIn: m.find("BuyIn")
    readonly property var game: m.find("Game")

    x: panel.position.x
    y: panel.position.y
    width: 720
    height: 860
    visible: panel.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b2319" }
            GradientStop { position: 1; color: "#15110c" }
        }
    }
    EatInputs {
        panel: view.panel
    }
    // The ball bouncing about the panel, behind the dice.
    PanelBall { model: view.panel.find("BounceyBall") }
    Image {
        x: 22
        y: 14
        width: 52
        height: 52
        source: "qrc:/assets/menu/bones.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Bones"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }

    // The buy-in.
    Item {
        visible: view.buyIn.visible
        anchors.fill: parent

        MarkupText {
            label: view.buyIn.find("GoldCallout")
            x: 20
            y: 90
            width: 680
            height: 60
        }
        Rectangle {
            x: 110
            y: 170
            width: 500
            height: 80
            radius: 14
            color: "#15111a"
            border.color: "#e8c77a"
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: Math.floor(view.buyIn.find("SpinBox").value)
                textFormat: Text.PlainText
                color: "#f3e9d2"
                font.pixelSize: 36
                font.bold: true
            }
        }
        Grid {
            x: 40
            y: 272
            columns: 4
            spacing: 12
            Repeater {
                model: ["Button4", "Button5", "Button9", "Button3", "Button6", "Button8",
                        "Button7", "Button2"]
                ShellButton {
                    required property string modelData
                    target: view.buyIn.find(modelData)
                    width: 150
                    height: 62
                    fontSize: 26
                }
            }
        }
        MarkupText {
            label: view.buyIn.find("WindfallChance")
            x: 20
            y: 430
            width: 680
            height: 90
        }
        GameButton {
            target: view.buyIn.find("Button")
            x: 160
            y: 560
            width: 400
            height: 120
            fontSize: 36
        }
    }

    // The game.
    Item {
        visible: view.game.visible
        anchors.fill: parent

        MarkupText {
            text: "[center]" + view.game.find("PotLabel").text
            x: 20
            y: 90
            width: 680
            height: 50
            font.pixelSize: 36
            color: "#f0d890"
        }
        MarkupText {
            readonly property var model: view.game.find("WinningsLabel")
            text: "[center]" + model.text
            x: 20
            y: 140
            width: 680
            height: 46
            font.pixelSize: 30
            color: model.modulate
        }
        Grid {
            x: 135
            y: 200
            columns: 3
            spacing: 20
            Repeater {
                model: 9
                Rectangle {
                    required property int index
                    readonly property var die: view.game.find("Dice/BonesSigil" + (index + 1))
                    width: 136
                    height: 136
                    radius: 18
                    color: die.locked ? "#3a3014" : "#221c26"
                    border.color: die.locked ? "#e8c77a" : "#5b4d3a"
                    border.width: 3
                    TintedIcon {
                        readonly property string face: parent.die.texture
                        anchors.centerIn: parent
                        width: 100
                        height: 100
                        texture: face
                        opacity: parent.die.modulate.a
                        // Gold, blank and red faces in their colours.
                        tint: face.indexOf("gold") >= 0 ? "#ffd84a"
                            : face.indexOf("bossicon1") >= 0 ? "#e8483a" : "#a9a1b3"
                    }
                }
            }
        }
        // The bursts of a win.
        Repeater {
            model: 3
            Text {
                required property int index
                readonly property var emitter: view.game.find("Particles" + (index + 1))
                visible: emitter.emitting
                x: 120 + index * 200
                y: 640
                text: "\u2726"
                color: "#ffd84a"
                font.pixelSize: 70
            }
        }
        Row {
            x: 40
            y: 690
            spacing: 20
            GameButton {
                target: view.game.find("RollAgainButton")
                width: 310
                height: 110
            }
            GameButton {
                target: view.game.find("CashOutButton")
                accent: "#7ac05a"
                width: 310
                height: 110
            }
        }
        GameButton {
            target: view.game.find("EndGameButton")
            x: 160
            y: 690
            width: 400
            height: 110
        }
    }

    CloseButton {
        panel: view.panel
    }

    HelpButton {
        target: view.panel.find("HelpButton")
    }
}
