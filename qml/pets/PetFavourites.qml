pragma ComponentBehavior: Bound

import QtQuick

// The favourites window of the pets panel: the favourite pets in slot order, and over it
// the editor with every pet that can be a favourite, the five slots and the finish button.
Rectangle {
    id: window
    property var panel
    readonly property var m: panel.find("FavouritePets")
    readonly property var list: m.find("PetList")
    readonly property var editor: m.find("EditFavourites")
    readonly property var editorNames: panel.editorButtonNames()

    visible: m.visible
    radius: 18
    color: "#1d1724"
    border.color: "#c9a25a"
    border.width: 2

    // Presses on the window stop here, not on what it covers.
    MouseArea { anchors.fill: parent }

    Text {
        x: 24
        y: 16
        text: "Favourites"
        color: "#e8c77a"
        font.pixelSize: 34
        font.bold: true
    }
    PanelButton {
        target: window.m.find("EditFavs")
        x: window.width - 290
        y: 14
        width: 130
        height: 54
    }
    PanelButton {
        target: window.m.find("CloseFavs")
        x: window.width - 148
        y: 14
        width: 130
        height: 54
    }

    Column {
        x: 24
        y: 90
        spacing: 10
        Repeater {
            model: window.list.order
            Rectangle {
                required property string modelData
                readonly property var b: window.list.find(modelData)
                visible: b.visible
                width: window.width - 48
                height: 96
                radius: 14
                color: favArea.pressed ? "#3d3247" : "#2b2433"
                border.color: "#7a6338"
                border.width: 2
                Image {
                    x: 14
                    y: 8
                    width: 80
                    height: 80
                    source: "qrc:/" + parent.b.icon
                    // This linter types Qt.size() as a QSizeF; the engine converts it.
                    sourceSize: Qt.size(128, 128) // qmllint disable type
                }
                Text {
                    x: 112
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.b.Type
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 28
                    font.bold: true
                }
                MouseArea {
                    id: favArea
                    anchors.fill: parent
                    readonly property var target: parent.b
                    onClicked: target.click()
                }
            }
        }
    }

    // The editor covers the list while it is open.
    Rectangle {
        id: editorView
        anchors.fill: parent
        anchors.margins: 2
        visible: window.editor.visible
        radius: 16
        color: "#1d1724"

        // Presses on the editor stop here, not on the list it covers.
        MouseArea { anchors.fill: parent }
        Text {
            x: 22
            y: 16
            text: "Choose a slot, then a pet"
            color: "#e8c77a"
            font.pixelSize: 28
            font.bold: true
        }
        Row {
            x: 22
            y: 64
            spacing: 10
            Repeater {
                model: 5
                PanelButton {
                    required property int index
                    target: window.editor.find("Slot" + (index + 1))
                    accent: window.panel.EditFav === index + 1 ? "#7fd08a" : "#c9a25a"
                    width: 116
                    height: 56
                }
            }
        }
        Grid {
            x: 22
            y: 140
            columns: 7
            spacing: 8
            Repeater {
                model: window.editorNames
                Rectangle {
                    required property string modelData
                    readonly property var b: window.editor.find(modelData)
                    width: 84
                    height: 104
                    radius: 10
                    opacity: b.disabled ? 0.4 : 1
                    color: b.text === "None" ? "#2b2433" : "#2f4a33"
                    border.color: b.disabled ? "#4a4352" : "#c9a25a"
                    border.width: 2
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 60
                        height: 60
                        source: "qrc:/" + parent.b.icon
                        // This linter types Qt.size() as a QSizeF; the engine converts it.
                        sourceSize: Qt.size(128, 128) // qmllint disable type
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        width: parent.width
                        text: parent.b.text
                        textFormat: Text.PlainText
                        color: "#f3e9d2"
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                    }
                    MouseArea {
                        anchors.fill: parent
                        readonly property var target: parent.b
                        onClicked: target.click()
                    }
                }
            }
        }
        PanelButton {
            target: window.editor.find("FinishEditing")
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 80
            width: 200
            height: 60
        }
    }
}
