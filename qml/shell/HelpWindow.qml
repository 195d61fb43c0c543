pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine

// The help window: one topic's title and guide text over the whole screen. A tap anywhere
// closes it; a drag over the text scrolls it instead.
Item {
    id: view
    property var m: Scenes.root ? Scenes.root.find("Canvas/HelpWindow") : null
    z: 45

    anchors.fill: parent
    visible: m !== null && m.visible

    // Built only in a scene that has the panel. A repeater of one builds it: this Qt's Loader
    // cannot build a component that is bound to this file.
    Repeater {
        model: view.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                color: "#b0000000"
            }
            MouseArea {
                anchors.fill: parent
                readonly property var target: view.m
                onClicked: target.click()
            }

            Rectangle {
                id: card
                x: 30
                y: 110
                width: parent.width - 60
                height: parent.height - 220
                radius: 24
                color: "#f01b1621"
                border.color: "#c9a25a"
                border.width: 3

                MarkupText {
                    label: view.m.find("Title")
                    x: 20
                    y: 24
                    width: card.width - 40
                    height: 110
                    color: "#f3e9d2"
                }
                MarkupText {
                    id: description
                    label: view.m.find("Description")
                    x: 28
                    y: 150
                    width: card.width - 56
                    height: card.height - 176
                    color: "#f3e9d2"
                    clip: true

                    MouseArea {
                        property real lastY
                        property bool dragged
                        anchors.fill: parent
                        onPressed: mouse => { lastY = mouse.y; dragged = false }
                        onPositionChanged: mouse => {
                            const top = Math.max(0, description.contentHeight - description.height)
                            description.contentY = Math.min(top, Math.max(0, description.contentY + lastY - mouse.y))
                            if (Math.abs(lastY - mouse.y) > 2)
                                dragged = true
                            lastY = mouse.y
                        }
                        readonly property var target: view.m
                        onClicked: if (!dragged) target.click()
                    }
                }
            }
        }
    }
}
