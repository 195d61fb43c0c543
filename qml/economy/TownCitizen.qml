import QtQuick

// A citizen of the town: a small walker whose cell of the citizen sheet (column, row) picks
// hat and coat, tinted by its model, tilted and mirrored as it walks.
Item {
    id: walker
    property var target
    readonly property var hats: ["#7a2e2e", "#2e4f7a", "#3f6b2f", "#6b4a23", "#5b2e6b", "#2f6b66",
                                 "#8a6a1c", "#3a3a3a", "#a24d2a", "#4a5a7a", "#6b2e4f"]

    visible: target.visible
    x: target.position.x
    y: target.position.y
    width: 20
    height: 32
    rotation: target.rotation
    transform: Scale { origin.x: 10; xScale: walker.target.flipH ? -1 : 1 }

    Rectangle { // coat
        x: 3
        y: 11
        width: 14
        height: walker.target.row === 0 ? 15 : 18
        radius: walker.target.row === 0 ? 3 : 7
        color: Qt.rgba(0.55 * walker.target.modulate.r, 0.45 * walker.target.modulate.g,
                       0.4 * walker.target.modulate.b, 1)
    }
    Rectangle { // legs
        x: 5
        y: 25
        width: 10
        height: 7
        color: "#3b2b20"
    }
    Rectangle { // head
        x: 4
        y: 1
        width: 12
        height: 12
        radius: 6
        color: Qt.rgba(walker.target.modulate.r, 0.82 * walker.target.modulate.g,
                       0.7 * walker.target.modulate.b, 1)
    }
    Rectangle { // hat
        x: 3
        y: 0
        width: 14
        height: 5
        radius: 2
        color: walker.hats[walker.target.column]
    }
    Rectangle { // nose, showing which way it walks
        x: 15
        y: 6
        width: 3
        height: 3
        color: "#b07a5a"
    }
}
