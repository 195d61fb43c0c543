import QtQuick
import Brimvale.Engine

// One steed's row on the steeds panel: its badge, caption, experience bar and select
// button. A steed not yet won shows only a faint silhouette.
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
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: width / 2
        color: card.owned ? Qt.darker(card.accent, 1.5) : "#2e2836"
        border.color: card.owned ? card.accent : "#3d3446"
        border.width: 3
        Image {
            anchors.centerIn: parent
            width: 64
            height: 64
            source: card.iconSource
            // This linter types Qt.size() as a QSizeF; the engine converts it.
            sourceSize: Qt.size(128, 128) // qmllint disable type
            opacity: card.owned ? 1 : 0.15
            smooth: true
        }
    }

    MarkupText {
        label: card.callout
        x: badge.x + badge.width + 14
        y: 8
        width: 240
        height: card.height - 16
        font.pixelSize: 22
    }

    PanelButton {
        id: ride
        target: card.button
        accent: card.accent
        caption: card.riding ? "Riding" : card.button.text
        x: card.width - width - 14
        y: 14
        width: 150
        height: 44
    }

    Rectangle {
        id: track
        visible: card.bar.visible
        x: 356
        y: ride.y + ride.height + 14
        width: card.width - x - 14
        height: 20
        radius: 10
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
}
