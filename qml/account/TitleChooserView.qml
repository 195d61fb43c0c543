pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.Engine

// The title chooser: the headings, spacers and title buttons of the page on show, two
// buttons a row, each title in its own colours, and the page buttons under them.
Item {
    id: chooser
    property var list

    visible: list.visible
    height: visible ? flow.height + 80 : 0

    Flow {
        id: flow
        width: parent.width
        spacing: 8
        Repeater {
            model: chooser.list.elementNames
            Item {
                id: element
                required property string modelData
                readonly property var target: chooser.list.find(modelData)
                readonly property bool isButton: typeof target.disabled === "boolean"
                readonly property bool isHeading: !isButton && typeof target.text === "string"
                visible: target.visible
                width: isButton ? (flow.width - 8) / 2 : flow.width
                height: isButton ? 52 : isHeading ? 44 : 6

                Text {
                    visible: element.isHeading
                    anchors.fill: parent
                    text: element.isHeading ? element.target.text : ""
                    textFormat: Text.PlainText
                    color: "#e8c77a"
                    font.pixelSize: 28
                    font.bold: true
                    verticalAlignment: Text.AlignBottom
                }
                Rectangle {
                    visible: element.isButton
                    anchors.fill: parent
                    radius: 12
                    opacity: element.isButton && element.target.disabled ? 0.35 : 1
                    color: area.pressed ? "#3d3347" : "#221c29"
                    border.color: "#6b5a7a"
                    border.width: 2
                    MarkupText {
                        text: element.isButton ? element.target.text : ""
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.topMargin: 10
                        font.pixelSize: 24
                        color: "#f3e9d2"
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        onClicked: element.target.click()
                    }
                }
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        ProfileButton { target: chooser.list.find("Buttons/PrevButton"); width: 200 }
        ProfileButton { target: chooser.list.find("Buttons/NextButton"); width: 200 }
    }
}
