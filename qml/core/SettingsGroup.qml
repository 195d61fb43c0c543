pragma ComponentBehavior: Bound

import QtQuick

// A titled group of switches: `switches` lists [box name, caption] pairs of `container`.
Column {
    id: group
    property var container
    property string title
    property var switches: []

    visible: container.visible
    spacing: 10

    Text {
        visible: group.title !== ""
        text: group.title
        textFormat: Text.PlainText
        color: "#e8c77a"
        font.pixelSize: 28
        font.bold: true
    }
    Grid {
        columns: 2
        spacing: 12
        Repeater {
            model: group.switches
            SettingsSwitch {
                required property var modelData
                box: group.container.find(modelData[0])
                caption: modelData[1]
            }
        }
    }
}
