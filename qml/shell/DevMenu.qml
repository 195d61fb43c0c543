import QtQuick
import Brimvale.App

// The developer menu in the side menu, open while its panel is on show: the four choices and
// the buttons that write them into the game state, and the reset.
Rectangle {
    id: view
    property var panel: Scenes.root ? Scenes.root.find("Canvas/Navigation/DebugMenu") : null
    property var m: panel ? panel.find("DevMenu") : null

    visible: m !== null && panel.visible
    z: 40
    x: 30
    y: 150
    width: 660
    height: 660
    radius: 20
    color: "#f0141118"
    border.color: "#7a7a7a"
    border.width: 3

    component Action: Rectangle {
        property string caption
        signal activated()
        width: 300
        height: 56
        radius: 12
        color: area.pressed ? "#5a4a2a" : "#3a2d1c"
        border.color: "#d9a441"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: parent.caption
            textFormat: Text.PlainText
            color: "#f3e9d2"
            font.pixelSize: 24
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: parent.activated()
        }
    }

    Text {
        x: 0
        y: 18
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Developer Menu"
        color: "#d8d2c4"
        font.pixelSize: 32
        font.bold: true
    }

    Grid {
        visible: view.m !== null
        x: 20
        y: 76
        columns: 2
        columnSpacing: 20
        rowSpacing: 14

        DevMenuChoice {
            caption: "Gear slot"
            items: view.m ? view.m.slotItems : []
            onChosen: i => view.m._on_gear_1_item_selected(i)
        }
        DevMenuChoice {
            caption: "Gear tier"
            items: view.m ? view.m.tierItems : []
            onChosen: i => view.m._on_gear_2_item_selected(i)
        }
        Action {
            caption: "Give Gear"
            onActivated: view.m._on_gear_button_pressed()
        }
        Item { width: 1; height: 1 }

        DevMenuChoice {
            caption: "Resource"
            items: view.m ? view.m.resourceItems : []
            onChosen: i => view.m.Resources1 = i
        }
        DevMenuChoice {
            caption: "Amount"
            items: view.m ? view.m.amountItems : []
            onChosen: i => view.m._on_resources_2_item_selected(i)
        }
        Action {
            caption: "Add Resource"
            onActivated: view.m._on_resources_button_pressed()
        }
        Item { width: 1; height: 1 }

        DevMenuChoice {
            caption: "Flag"
            items: view.m ? view.m.flagItems : []
            onChosen: i => view.m.Resources4 = i
        }
        DevMenuChoice {
            caption: "Value"
            items: view.m ? view.m.valueItems : []
            onChosen: i => view.m._on_resources_5_item_selected(i)
        }
        Action {
            caption: "Set Flag"
            onActivated: view.m._on_unlocks_button_pressed()
        }
        Action {
            caption: "Reset"
            color: "#4a1c1c"
            border.color: "#d96a6a"
            onActivated: view.m._on_reset_button_pressed()
        }
    }
}
