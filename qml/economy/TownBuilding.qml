pragma ComponentBehavior: Bound

import QtQuick

// One building of the town picture, drawn from its kind: a house of one or two storeys in
// two styles (the "F" kinds face the other way), the windmill or the smithy. It shows once
// the town reaches its level.
Item {
    id: house
    property var target
    readonly property string kind: target.objectName
    readonly property bool tall: kind.startsWith("TwoStory") || kind === "Windmill"
    readonly property bool styleB: kind.indexOf("StoryB") >= 0
    readonly property bool facing: kind.endsWith("F")
    property color wall: styleB ? "#c9b48a" : "#d8c7a3"
    property color roof: styleB ? "#7a3b2e" : "#4c5f7a"

    visible: target.visible
    width: kind === "Windmill" ? 46 : 54
    height: tall ? 78 : 50
    transform: Scale { origin.x: house.width / 2; xScale: house.facing ? -1 : 1 }

    // Walls.
    Rectangle {
        x: house.kind === "Windmill" ? 10 : 2
        y: house.height * 0.36
        width: house.kind === "Windmill" ? 26 : house.width - 4
        height: house.height * 0.64
        color: house.kind === "Blacksmith" ? "#6b6259" : house.wall
        border.color: Qt.darker(color, 1.6)
        border.width: 1
        // A door and windows.
        Rectangle {
            x: parent.width * 0.18
            y: parent.height - height
            width: 9
            height: Math.min(16, parent.height * 0.5)
            color: "#4a2f1c"
        }
        Repeater {
            model: house.tall ? 2 : 1
            Rectangle {
                required property int index
                x: parent.width * 0.55
                y: 5 + index * 20
                width: 10
                height: 9
                color: "#f6d67a"
                border.color: "#4a2f1c"
            }
        }
    }
    // Roof.
    Canvas {
        width: house.width
        height: house.height * 0.4
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = house.kind === "Blacksmith" ? "#3b3330" : house.roof
            ctx.beginPath()
            if (house.styleB) {
                ctx.moveTo(0, height); ctx.lineTo(width * 0.25, 2); ctx.lineTo(width, 2)
                ctx.lineTo(width, height)
            } else {
                ctx.moveTo(0, height); ctx.lineTo(width / 2, 0); ctx.lineTo(width, height)
            }
            ctx.closePath()
            ctx.fill()
        }
    }
    // The windmill's sails and the smithy's chimney.
    Item {
        visible: house.kind === "Windmill"
        x: house.width / 2
        y: house.height * 0.32
        Repeater {
            model: 4
            Rectangle {
                id: sail
                required property int index
                x: -2
                y: -26
                width: 5
                height: 26
                color: "#efe6d0"
                border.color: "#6d5a3a"
                transform: Rotation { origin.x: 2.5; origin.y: 26; angle: 45 + sail.index * 90 }
            }
        }
    }
    Rectangle {
        visible: house.kind === "Blacksmith"
        x: house.width - 16
        y: 2
        width: 9
        height: 20
        color: "#5a4e48"
    }
}
