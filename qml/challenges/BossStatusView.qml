import QtQuick
import Brimvale.Engine

// The boss's status on the main screen while one is under way, with its countdown while it
// spawns.
Rectangle {
    id: badge
    readonly property var stats: Scenes.root.find("Canvas/CharacterStats")
    readonly property var status: stats.find("BossStatus")
    readonly property var countdown: stats.find("BossLabel")

    visible: status.visible
    width: 250
    height: countdown.visible ? 118 : 84
    radius: 14
    color: "#d91a1420"
    border.color: "#d94c4c"
    border.width: 2

    MarkupText {
        label: badge.status
        x: 6
        y: 4
        width: parent.width - 12
        height: 78
        color: "#f3e9d2"
    }
    MarkupText {
        visible: badge.countdown.visible
        label: badge.countdown
        x: 6
        y: 80
        width: parent.width - 12
        height: 34
        font.pixelSize: 24
        color: "#ffe7a8"
    }
}
