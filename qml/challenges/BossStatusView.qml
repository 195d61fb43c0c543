import QtQuick
import Brimvale.App
import Brimvale.Engine

// The boss's status on the main screen while one is under way, with its countdown while it
// spawns.
Rectangle {
    id: badge
    readonly property var stats: Scenes.root.find("Canvas/CharacterStats")
    readonly property var status: stats.find("BossStatus")
    readonly property var countdown: stats.find("BossLabel")

    visible: status.visible
    width: 200
    height: countdown.visible ? 92 : 64
    radius: 12
    color: "#d91a1420"
    border.color: "#d94c4c"
    border.width: 2

    // The status is written at 30 points; drawn smaller, it leaves the stage free.
    Item {
        x: 6
        y: 4
        width: parent.width - 12
        height: 56
        clip: true
        MarkupText {
            label: badge.status
            width: parent.width / 0.7
            height: 80
            scale: 0.7
            transformOrigin: Item.TopLeft
            color: "#f3e9d2"
        }
    }
    MarkupText {
        visible: badge.countdown.visible
        text: "[center]" + badge.countdown.text
        x: 6
        y: 60
        width: parent.width - 12
        height: 28
        font.pixelSize: 20
        color: "#ffe7a8"
    }
}
