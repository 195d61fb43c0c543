import QtQuick
import Brimvale.Engine

// One steed on the steeds panel: its badge, caption, experience bar and select button.
// A steed not yet owned shows only a faint silhouette.
Rectangle {
    id: card
    property var panel
    property string steed
    property string calloutName
    property string iconSource
    property color accent

    readonly property var button: panel.find("GridContainer/" + steed + "SteedButton")
    readonly property var bar: panel.find("SteedFrameUpper/" + steed + "ProgressBar")
    readonly property var callout: panel.find(calloutName)
    readonly property bool owned: callout.visible
    readonly property bool riding: owned && panel.activeMount === steed

    radius: 16
    color: riding ? Qt.rgba(accent.r, accent.g, accent.b, 0.16) : "#221d29"
    border.color: riding ? accent : "#3d3446"
    border.width: riding ? 4 : 2

    Rectangle {
        id: badge
        x: 16
        y: 16
        width: 104
        height: 104
        radius: width / 2
        color: card.owned ? Qt.darker(card.accent, 1.5) : "#2e2836"
        border.color: card.owned ? card.accent : "#3d3446"
        border.width: 3
        Image {
            anchors.centerIn: parent
            width: 80
            height: 80
            source: card.iconSource
            sourceSize: Qt.size(160, 160)
            opacity: card.owned ? 1 : 0.15
            smooth: true
        }
    }

    MarkupText {
        label: card.callout
        x: badge.x + badge.width + 14
        y: 18
        width: card.width - x - 10
        height: 100
        font.pixelSize: 23
    }

    Rectangle {
        id: track
        visible: card.bar.visible
        x: 16
        y: badge.y + badge.height + 16
        width: card.width - 32
        height: 22
        radius: 11
        color: "#120f16"
        border.color: "#3d3446"
        Rectangle {
            x: 2
            y: 2
            height: parent.height - 4
            radius: height / 2
            readonly property real fraction: card.bar.maxValue > 0
                ? Math.min(1, card.bar.value / card.bar.maxValue) : 0
            width: Math.max(height, (parent.width - 4) * fraction)
            visible: fraction > 0
            color: card.accent
        }
    }

    PanelButton {
        target: card.button
        accent: card.accent
        x: 16
        y: track.y + track.height + 12
        width: card.width - 32
        height: 44
    }
}
