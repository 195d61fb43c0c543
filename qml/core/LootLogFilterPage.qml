pragma ComponentBehavior: Bound

import QtQuick

// The loot-log filters over the settings: one switch per kind of line. The page hides the
// settings beneath it and keeps every press that none of its own controls takes.
Rectangle {
    id: page
    property var filtering

    visible: filtering.visible
    radius: 22
    border.color: "#7a6338"
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0; color: "#2a2231" }
        GradientStop { position: 1; color: "#16121b" }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Text {
        x: 24
        y: 14
        text: "Loot log filters"
        color: "#e8c77a"
        font.pixelSize: 36
        font.bold: true
    }
    GameButton {
        target: page.filtering.find("Close")
        caption: "\u2715"
        x: page.width - 78
        y: 14
        width: 56
        height: 56
        fontSize: 28
        accent: "#b04a3c"
        face: "#3a1c1c"
    }
    Grid {
        x: 24
        y: 90
        columns: 2
        spacing: 12
        Repeater {
            model: [["UpgradingGear", "Gear upgrades"], ["SellingGear", "Gear sold"],
                    ["Gathering", "Gathering"], ["GainingCharms", "Charms"],
                    ["Alchemy", "Alchemy"], ["NewPet", "New pets"],
                    ["DuplicatePet", "Pets sold"], ["PetActivation", "Pet effects"],
                    ["RandomEventRewards", "Event rewards"], ["GainTitle", "Titles"],
                    ["GainTrophy", "Trophies"], ["BossDamage", "Boss damage"],
                    ["BossReport", "Boss reports"], ["QuestShards", "Quest shards"],
                    ["QuestHints", "Quest hints"], ["WheelTokens", "Wheel tokens"],
                    ["Trading", "Trades"]]
            SettingsSwitch {
                required property var modelData
                box: page.filtering.find("Options/" + modelData[0])
                caption: modelData[1]
            }
        }
    }
}
