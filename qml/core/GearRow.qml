import QtQuick
import Brimvale.Engine

// One gear slot: its icon in the tier's tint and its caption (tier, slot, value).
Rectangle {
    id: row
    property var equipment
    property string slot
    readonly property var icon: equipment.find(slot + "Icon")
    readonly property var callout: equipment.find(slot + "Callout")

    radius: 12
    color: "#231c29"
    border.color: Qt.rgba(icon.modulate.r, icon.modulate.g, icon.modulate.b, 0.55)
    border.width: 2

    Rectangle {
        id: badge
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 10
        color: Qt.rgba(row.icon.modulate.r * 0.3, row.icon.modulate.g * 0.3,
                       row.icon.modulate.b * 0.3, 1)
        TintedIcon {
            anchors.centerIn: parent
            width: 36
            height: 36
            texture: row.icon.texture
            tint: row.icon.modulate
        }
    }
    // The caption is written at size 30; it is drawn smaller to fit the half-width row, and
    // smaller still on one line when a long tier and value would not fit.
    Item {
        id: captionBox
        anchors.left: badge.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        clip: true
        MarkupText {
            label: row.callout
            anchors.verticalCenter: parent.verticalCenter
            scale: Math.min(0.62, captionBox.width / Math.max(1, implicitWidth))
            transformOrigin: Item.Left
        }
    }
}
