import QtQuick
import Brimvale.Engine

// Marked-up text on its own lines (one per paragraph, none wrapped) that shrinks as a whole
// when it is wider or taller than its box: a long player or pet name stays inside the box
// and pushes no line out of sight.
Item {
    id: box
    property alias label: text.label
    property alias font: text.font
    property alias color: text.color
    // Where the text sits in the box: Item.Left (left edge) or Item.Center.
    property int origin: Item.Left
    readonly property real fit: Math.min(1, width / Math.max(1, text.implicitWidth),
                                         height / Math.max(1, text.implicitHeight))

    MarkupText {
        id: text
        x: box.origin === Item.Left ? 0 : (box.width - implicitWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: box.origin
        scale: box.fit
    }
}
