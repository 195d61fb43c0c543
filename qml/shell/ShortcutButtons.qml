import QtQuick

// The main screen's shortcuts on the stage: two columns right of the creature for the
// panels reached most, and the boss and crucible shortcuts beside the steed badge while
// there is a boss or a crucible to reach. The loot log's expansion hides them.
Item {
    id: bar
    readonly property var canvas: Scenes.root.find("Canvas")

    x: 0
    y: 308
    width: 720
    height: 348

    // Below where the boss status shows.
    Grid {
        x: 540
        y: 132
        columns: 2
        spacing: 5
        Repeater {
            model: [
                { name: "TownButton", icon: "qrc:/assets/menu/town.png", accent: "#c98b52" },
                { name: "GoldButton", icon: "qrc:/assets/menu/store.png", accent: "#e8c77a" },
                { name: "RitualButton", icon: "qrc:/assets/menu/rituals.png", accent: "#b06ad9" },
                { name: "GatheringButton", icon: "qrc:/assets/shovel.png", accent: "#8fbf6a" },
                { name: "PetButton", icon: "qrc:/assets/menu/pets.png", accent: "#e39a5a" },
                { name: "SteedButton", icon: "qrc:/assets/menu/steeds.png", accent: "#e8c230" },
                { name: "MapDungeonButton", icon: "qrc:/assets/menu/map.png", accent: "#d9b36c" }
            ]
            ShortcutButton {
                required property var modelData
                target: bar.canvas.find(modelData.name)
                iconSource: modelData.icon
                accent: modelData.accent
                width: 48
                height: 48
            }
        }
    }

    ShortcutButton {
        target: bar.canvas.find("CrucibleButtonMS")
        iconSource: "qrc:/assets/menu/crucible.png"
        accent: "#e0603c"
        x: 112
        y: 184
        width: 62
        height: 62
    }
    ShortcutButton {
        target: bar.canvas.find("BossButton")
        iconSource: "qrc:/assets/menu/bosses.png"
        accent: "#d94c4c"
        x: 112
        y: 268
        width: 62
        height: 62
    }
}
