pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// The main screen's shortcuts on the stage: two columns right of the creature for the
// panels reached most, the crucible's among them once it is reached, and the boss shortcut
// below the creature while a boss is on its way. The loot log's expansion hides them.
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
                { name: "MapDungeonButton", icon: "qrc:/assets/menu/map.png", accent: "#d9b36c" },
                // Last, so that it leaves no gap while it is hidden.
                { name: "CrucibleButtonMS", icon: "qrc:/assets/menu/crucible.png", accent: "#e0603c" }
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
        target: bar.canvas.find("BossButton")
        iconSource: "qrc:/assets/menu/bosses.png"
        accent: "#d94c4c"
        x: 476
        y: 284
    }
}
