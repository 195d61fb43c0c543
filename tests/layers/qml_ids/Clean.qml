import QtQuick

// Reads that look like the names of ids and properties but are neither trap.
Item {
    id: view
    property var items: []

    Item {
        id: box
    }
    Rectangle {
        id: outer
        readonly property var box: null
        visible: outer.box !== null // qualified
        // box.visible in a comment, and "box.visible" in a string
        property string caption: "box.visible"
        color: {
            var box = outer.box; // a local of the script
            return box ? "red" : "blue";
        }
        width: view.items.map((box) => box.width).length + view.items.filter(box => box).length
        height: ({ box: 1 }).box
        function pick(box) { return box; }
        Item {
            // The parent's property is not in this object's scope: this reads the id.
            x: box.x
        }
    }
    Text {
        text: view.items.length / 2 + "/" + (box.width / 3)
    }
}
