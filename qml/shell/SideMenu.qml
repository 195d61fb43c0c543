pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// The side menu over the whole canvas: the cover and its tap-away areas, the two drawers of
// entries that slide in from the left and the right, the bottom sheet of account entries,
// the grind entry between them, and the menu button that shows while the menu is closed.
// Every position comes from the navigation model, which slides it frame by frame.
Item {
    id: menu
    property var nav: Scenes.root.find("Canvas/Navigation")
    readonly property var cover: Scenes.root.find("Canvas/BackgroundCover")

    width: 720
    height: 1280

    Rectangle {
        anchors.fill: parent
        visible: menu.cover.visible
        color: "#b8080610"
    }
    // Tapping beside the drawers closes the menu.
    MouseArea {
        anchors.fill: parent
        readonly property var target: menu.nav.find("CloseAllMenus")
        visible: target.visible
        onClicked: target.click()
    }
    Rectangle {
        readonly property var target: menu.nav.find("CloseAllMenus2")
        visible: target.visible
        x: 0
        y: 0
        width: 720
        height: 72
        color: "#e0120e17"
        Text {
            anchors.centerIn: parent
            text: "Tap outside to close"
            color: "#8c8496"
            font.pixelSize: 20
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.target.click()
        }
    }

    component Drawer: Rectangle {
        property var group
        property bool leftSide: true
        x: group.position.x
        y: group.position.y
        width: 370
        height: 736
        radius: 24
        color: "#f01a151f"
        border.color: "#7a6338"
        border.width: 3
    }

    Drawer {
        id: left
        group: menu.nav.find("VboxLeft")
        Column {
            x: 34
            y: 14
            spacing: 8
            Repeater {
                model: [
                    { name: "MapButton", icon: "map", accent: "#d9b36c" },
                    { name: "TownButton", icon: "town", accent: "#c98b52" },
                    { name: "RitualButton", icon: "rituals", accent: "#b06ad9" },
                    { name: "PetsButton", icon: "pets", accent: "#e39a5a" },
                    { name: "SteedsButton", icon: "steeds", accent: "#e8c230" },
                    { name: "CrucibleButton", icon: "crucible", accent: "#e0603c" },
                    { name: "QuestsButton", icon: "quests", accent: "#8fbf6a" }
                ]
                ShellButton {
                    required property var modelData
                    target: menu.nav.find("VboxLeft/" + modelData.name)
                    iconSource: "qrc:/assets/menu/" + modelData.icon + ".png"
                    accent: modelData.accent
                    lockable: true
                    width: 318
                    height: 80
                    fontSize: 30
                }
            }
        }
    }

    Drawer {
        id: right
        group: menu.nav.find("VboxLeft2")
        Column {
            x: 18
            y: 14
            spacing: 8
            Repeater {
                model: [
                    { name: "StoreButton", icon: "store", accent: "#e8c77a" },
                    { name: "BossesButton", icon: "bosses", accent: "#d94c4c" },
                    { name: "AlchemyButton", icon: "alchemy", accent: "#52c9a8" },
                    { name: "CharmButton", icon: "charms", accent: "#5aa8e3" },
                    { name: "BonesButton", icon: "bones", accent: "#d8d2c4" },
                    { name: "SeasonalButton", icon: "wheel", accent: "#e3a84a" },
                    { name: "DungeonsButton", icon: "dungeons", accent: "#9a7fd1" },
                    { name: "GatheringButton", icon: "qrc:/assets/axe.png", accent: "#8fbf6a" }
                ]
                ShellButton {
                    required property var modelData
                    target: menu.nav.find("VboxLeft2/" + modelData.name)
                    // An entry may carry its own seasonal icon (the wheel's gift in December).
                    iconSource: target && target.icon !== "" ? "qrc:/" + target.icon
                              : modelData.icon.startsWith("qrc:") ? modelData.icon
                              : "qrc:/assets/menu/" + modelData.icon + ".png"
                    accent: modelData.accent
                    lockable: true
                    width: 318
                    height: 80
                    fontSize: 30
                }
            }
        }
    }

    // The grind entry, on show only while the menu is open.
    ShellButton {
        target: menu.nav.find("GrindButton")
        iconSource: "qrc:/assets/menu/grind.png"
        accent: "#f0d060"
        x: 190
        y: 826
        width: 340
        height: 84
        fontSize: 34
    }
    ShellButton {
        target: menu.nav.find("DebugButton")
        accent: "#7a7a7a"
        x: 556
        y: 838
        width: 140
        height: 60
        fontSize: 22
    }

    Rectangle {
        id: sheet
        readonly property var group: menu.nav.find("VboxRight")
        x: menu.nav.position.x + group.position.x
        y: menu.nav.position.y + group.position.y
        width: 736
        height: 372
        radius: 24
        color: "#f01a151f"
        border.color: "#7a6338"
        border.width: 3
        // The game's guide, beside the grind entry while the menu is open.
        ShellButton {
            target: sheet.group.find("HelpButton")
            accent: "#e8c77a"
            x: 26
            y: -96
            width: 150
            height: 70
            fontSize: 26
        }
        Grid {
            x: 26
            y: 22
            columns: 4
            spacing: 10
            Repeater {
                model: [
                    { name: "SaveButton", icon: "save" },
                    { name: "SettingsButton", icon: "settings" },
                    { name: "ProfileButton", icon: "profile" },
                    { name: "LeaderboardButton", icon: "leaderboard" },
                    { name: "PetArenaButton", icon: "arena" },
                    { name: "ChangelogButton", icon: "devlog" },
                    { name: "DonateButton", icon: "donate" },
                    { name: "CommunityButton", icon: "community" }
                ]
                ShellButton {
                    required property var modelData
                    target: sheet.group.find(modelData.name)
                    iconSource: "qrc:/assets/menu/" + modelData.icon + ".png"
                    accent: "#6fa8e8"
                    iconSize: 44
                    vertical: true
                    width: 164
                    height: 130
                    fontSize: 20
                }
            }
        }
    }

    // Shows while the menu is closed: top right, above where the panels slide in.
    Rectangle {
        readonly property var target: menu.nav.find("MenuButton")
        visible: target.visible
        x: 634
        y: 6
        width: 76
        height: 56
        radius: 14
        color: menuArea.pressed ? "#5a4526" : "#3b2b1a"
        border.color: "#e8c77a"
        border.width: 3
        Image {
            anchors.centerIn: parent
            width: 40
            height: 40
            source: "qrc:/assets/menu/menu.png"
            sourceSize: Qt.size(96, 96)
        }
        MouseArea {
            id: menuArea
            anchors.fill: parent
            onClicked: parent.target.click()
        }
    }
}
