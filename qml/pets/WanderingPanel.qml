pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"

// The wandering-pets panel: the owned dogs roam about and a tap pets one. Parked off
// screen until the side menu's dog button slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/PetDogs")

    x: m.position.x
    y: m.position.y
    width: 720
    height: 860
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#5d7a38"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#243022" }
            GradientStop { position: 1; color: "#141b12" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Text {
        x: 24
        y: 14
        text: "Pet the dogs!"
        color: "#cfe7a0"
        font.pixelSize: 40
        font.bold: true
    }

    Repeater {
        model: ["DogWander", "DogWander2"]
        Item {
            id: dog
            required property string modelData
            readonly property var d: view.m.find(modelData)
            readonly property bool waddling: d.find("Sprite").animation === "Waddle"
            visible: d.visible
            // The dog stands on its position, centred.
            x: d.position.x - width / 2
            y: d.position.y - height / 2
            width: 110
            height: 110
            TintedIcon {
                anchors.fill: parent
                texture: dog.d.find("Sprite").texture
                tint: dog.d.find("Sprite").modulate
                // "Waddle" rocks the dog from side to side; "idle" stands it still.
                SequentialAnimation on rotation {
                    running: dog.waddling && dog.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: -8; to: 8; duration: 180 }
                    NumberAnimation { from: 8; to: -8; duration: 180 }
                }
            }
            MouseArea {
                anchors.fill: parent
                readonly property var target: dog.d.find("Button")
                onClicked: target.click()
            }
        }
    }

    CloseButton {
        panel: view.m
    }
}
