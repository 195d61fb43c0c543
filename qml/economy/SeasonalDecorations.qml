pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"

// The holiday decorations of the main screen, behind everything else: a faint emblem over
// the stage (the background part) and emblems drifting down the screen (the particle part).
// Only the month's group is shown; the settings hide either part.
Item {
    id: deco
    property var seasonal: Scenes.root.find("Canvas/Seasonal")
    readonly property var groups: [
        { group: "Easter", icon: "assets/seasonal/easter/eastergg1.png", colour: "f4b6e0" },
        { group: "Pride", icon: "assets/seasonal/pride/rainbow.png", colour: "c58cf0" },
        { group: "Birthday", icon: "assets/seasonal/birthda/cake.png", colour: "8cc4f0" },
        { group: "Halloween", icon: "assets/seasonal/halloween/candy.png", colour: "f0962a" },
        { group: "Christmas", icon: "assets/seasonal/christmas/gift.png", colour: "5fcf7a" },
        { group: "Chinese", icon: "assets/seasonal/chinese/dragon.png", colour: "e8533c" }
    ]
    // Whether emblems drift down the screen now: the month's group and its particles shown.
    readonly property bool moving: deco.groups.some(g => {
        const shown = deco.seasonal.find(g.group)
        return shown.visible && shown.find("Particles").visible
    })

    anchors.fill: parent

    Repeater {
        model: deco.groups
        Item {
            id: group
            required property var modelData
            readonly property var model: deco.seasonal.find(modelData.group)

            anchors.fill: parent
            visible: model.visible

            TintedIcon {
                visible: group.model.find("Backdrop").visible
                x: 160
                y: 320
                width: 400
                height: 400
                texture: group.modelData.icon
                tint: "#24" + group.modelData.colour
            }

            Item {
                id: particles
                visible: group.model.find("Particles").visible
                anchors.fill: parent

                // 0 to 1 over one fall of the slowest emblem (16 s). The emblems move 30
                // times a second: they drift slowly, and each move repaints them and what
                // lies under them.
                FrameClock {
                    id: fall
                    period: 960
                    moves: 480
                }

                Repeater {
                    model: 14
                    TintedIcon {
                        required property int index
                        readonly property real speed: 1 + index % 3
                        readonly property real phase: index * 0.37 % 1

                        width: 26 + index % 3 * 6
                        height: width
                        x: (index * 53 + 19) % 690 + 14 * Math.sin((fall.phase * speed + phase) * 6.283 * 2)
                        y: ((fall.phase * speed + phase) % 1) * (deco.height + 60) - 40
                        texture: group.modelData.icon
                        tint: "#70" + group.modelData.colour
                    }
                }
            }
        }
    }
}
