pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../shell"

// The pets panel: five tabs of pet buttons (a tap makes the pet active, a quick second tap
// closes the panel), the favourites window and its editor. Parked off screen until the
// menu, the pet on the stage or the quick menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Pets")
    readonly property var tabs: m.find("QuestContainer2")
    readonly property string tabTitle: tabs.titles[tabs.currentTab]

    x: m.position.x
    y: m.position.y
    width: 720
    height: 860
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#16121b" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Text {
        x: 24
        y: 14
        text: "Pets"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    PanelButton {
        target: view.m.find("FavButton")
        x: 436
        y: 16
        width: 180
        height: 56
    }

    Row {
        x: 24
        y: 90
        spacing: 8
        Repeater {
            model: view.tabs.titles
            Rectangle {
                required property int index
                required property string modelData
                readonly property bool current: view.tabs.currentTab === index
                visible: view.tabs.hiddenTabs.indexOf(index) < 0
                width: 126
                height: 52
                radius: 10
                color: current ? "#c9a25a" : "#2b2433"
                border.color: "#c9a25a"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: parent.current ? "#1d1724" : "#f3e9d2"
                    font.pixelSize: 19
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.tabs.setCurrentTab(parent.index)
                }
            }
        }
    }

    Grid {
        x: 24
        y: 166
        columns: 4
        spacing: 12
        Repeater {
            model: view.m.tabButtons(view.tabTitle)
            PetTile {
                required property string modelData
                target: view.tabs.find(view.tabTitle + "/" + modelData)
                width: 159
                height: 180
            }
        }
    }

    PetFavourites {
        panel: view.m
        x: 20
        y: 84
        width: 680
        height: 756
    }

    PetDescriptionWindow {}

    // The description window has a close of its own; one close button shows at a time.
    CloseButton {
        panel: view.m
        visible: target !== null && target.visible && !view.m.find("PetDescription").visible
    }

    // The Timberwolf's description, the map's first pet.
    PanelButton {
        target: view.m.find("InfoButton")
        caption: target.text + " info"
        x: 130
        y: 16
        width: 220
        height: 56
        fontSize: 22
    }
    HelpButton {
        target: view.m.find("HelpButton")
        x: 366
        y: 16
    }
}
