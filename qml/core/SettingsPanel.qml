pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../shell"

// The settings panel: particles, vibration, pop-ups, holiday visuals and sounds, the
// window's aspect mode, the loot-log filters and, behind a button, the easter eggs. Parked
// off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Settings")
    readonly property var aspect: m.find("OptionButton")
    readonly property var filtering: m.find("LootLogFiltering")
    readonly property var eggs: m.find("EasterEggsContainer")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 970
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
        text: "Settings"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    GameButton {
        target: view.m.find("CloseSettings")
        caption: "\u2715"
        x: view.width - 78
        y: 14
        width: 56
        height: 56
        fontSize: 28
        accent: "#b04a3c"
        face: "#3a1c1c"
    }

    Flickable {
        x: 24
        y: 84
        width: view.width - 48
        height: view.height - 100
        contentHeight: list.height
        clip: true

        Column {
            id: list
            width: parent.width
            spacing: 22

            SettingsGroup {
                container: view.m.find("VisualsContainer")
                title: "Visuals"
                switches: [["GearUpgradeParticles", "Gear particles"],
                           ["ToolSound", "Dice particles"],
                           ["HolidayParts", "Holiday particles"],
                           ["HolidayBG", "Holiday backgrounds"]]
            }
            Text {
                visible: view.m.find("VibrationLabel").visible
                text: "Vibration"
                color: "#e8c77a"
                font.pixelSize: 28
                font.bold: true
            }
            SettingsGroup {
                container: view.m.find("VibContainer")
                switches: [["GearUpgradeVib", "Gear upgrades"], ["PetVib", "New pets"],
                           ["RitualVib", "Rituals"], ["BossVib", "Boss fights"],
                           ["BonesVib", "Dice game"], ["RandomEventVib", "Random events"]]
            }
            SettingsGroup {
                container: view.m.find("NotifContainer")
                title: "Pop-ups"
                switches: [["TrophyNotif", "Trophies"], ["TitleNotif", "Titles"],
                           ["PetNotif", "Pets"], ["CrucNotif", "Crucible"],
                           ["ShardNotif", "Quest shards"], ["ToolNotif", "Tools"]]
            }
            SettingsGroup {
                container: view.m.find("AudioContainer")
                title: "Sound"
                switches: [["GearUpgradeSound", "Gear and tool upgrades"],
                           ["PetSound", "New pets"], ["RandomEventSound", "Random events"]]
            }

            Text {
                text: "Window"
                color: "#e8c77a"
                font.pixelSize: 28
                font.bold: true
            }
            Row {
                spacing: 12
                Repeater {
                    model: view.aspect.items
                    Rectangle {
                        required property int index
                        required property string modelData
                        readonly property bool picked: view.aspect.selected === index
                        width: 212
                        height: 58
                        radius: 12
                        color: picked ? "#4a3a22" : "#2a2232"
                        border.color: picked ? "#e8c77a" : "#463b50"
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData
                            textFormat: Text.PlainText
                            color: "#efe4cf"
                            font.pixelSize: 22
                            font.bold: parent.picked
                        }
                        MouseArea {
                            anchors.fill: parent
                            readonly property var target: view.aspect
                            onClicked: target.select(parent.index)
                        }
                    }
                }
            }

            Row {
                spacing: 12
                GameButton {
                    target: view.m.find("LootLogSettings")
                    caption: "Loot log filters"
                    width: 320
                    height: 64
                    fontSize: 24
                }
                GameButton {
                    target: view.m.find("Button")
                    caption: "?"
                    width: 64
                    height: 64
                    fontSize: 28
                    accent: "#8a6fc0"
                    face: "#2a2040"
                }
                GameButton {
                    target: view.m.find("CreditsButton")
                    width: 200
                    height: 64
                    fontSize: 24
                }
            }

            Text {
                visible: view.m.find("EasterEggsLabel").visible
                text: "Easter eggs"
                color: "#c9a6ff"
                font.pixelSize: 28
                font.bold: true
            }
            Row {
                visible: view.eggs.visible
                spacing: 12
                SettingsSwitch {
                    box: view.eggs.find("PedroVideo")
                    caption: "Dancing video"
                    width: 240
                }
                GameButton {
                    target: view.eggs.find("PedroVideoButton")
                    caption: "\u25B6"
                    width: 64
                    height: 58
                    fontSize: 26
                    accent: "#8a6fc0"
                    face: "#2a2040"
                }
                SettingsSwitch {
                    box: view.eggs.find("PedroAudio")
                    caption: "Music"
                    width: 240
                }
            }
        }
    }

    LootLogFilterPage {
        filtering: view.filtering
        anchors.fill: parent
    }
}
