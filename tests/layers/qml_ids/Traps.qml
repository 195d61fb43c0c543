import QtQuick

// Each read marked "trap" looks up a property of its own object or of the root, but an id of
// the same name wins.
Item {
    id: root
    property var vine: null

    Rectangle {
        id: box
    }
    Rectangle {
        readonly property var box: null
        visible: box.visible // trap: its own declared property
    }
    Holder {
        panel: panel.m // trap: a property of our own view's type
        Component.onCompleted: refresh()
    }
    Item {
        id: panel
        property var m
    }
    Rectangle {
        id: clip
        width: clip.height // trap: Item.clip of Qt's own types
    }
    Repeater {
        model: 3
        Item {
            id: vine
            required property int index
            x: vine.index // trap: the root's property
        }
    }
    Rectangle {
        id: refresh
        width: root.width
    }
}
