import QtQuick
import Brimvale.App
import "../core"

// The active pet on the stage, in its own tint, playing the motion its model names: it
// paces to and fro along the stage and runs, hops, flies, slides, warbles or crawls as it
// goes. Nothing shows while no pet is active; a tap opens the pets panel.
Item {
    id: pet
    property var m: Scenes.root.find("Canvas/PetBounce")
    // How far the pet paces from where it stands.
    property real range: 360
    readonly property string motion: m.playing ? m.animation : ""
    readonly property bool slow: motion === "snailrun"

    width: 84
    height: 84
    visible: m.texture !== ""

    Item {
        id: body
        width: pet.width
        height: pet.height

        TintedIcon {
            id: picture
            anchors.fill: parent
            texture: pet.m.texture
            tint: pet.m.modulate
            transform: Scale {
                origin.x: picture.width / 2
                xScale: pace.facingLeft ? -1 : 1
            }
        }

        SequentialAnimation on x {
            id: pace
            property bool facingLeft: false
            running: pet.visible
            loops: Animation.Infinite
            // This linter takes a script for a binding of its value; the engine runs it as a script.
            ScriptAction { script: pace.facingLeft = false } // qmllint disable type
            NumberAnimation { from: 0; to: pet.range; duration: pet.slow ? 14000 : 4200; easing.type: Easing.InOutSine }
            ScriptAction { script: pace.facingLeft = true } // qmllint disable type
            NumberAnimation { from: pet.range; to: 0; duration: pet.slow ? 14000 : 4200; easing.type: Easing.InOutSine }
        }

        // Hops: one bounce after another; runs: a quick small bob; flights: a slow float.
        SequentialAnimation on y {
            running: pet.visible && pet.motion !== "" && pet.motion !== "slide" && pet.motion !== "warble"
            loops: Animation.Infinite
            NumberAnimation {
                to: pet.motion === "hop" ? -46 : pet.motion === "fly" ? -24 : -8
                duration: pet.motion === "fly" ? 900 : pet.motion === "hop" ? 320 : 160
                easing.type: pet.motion === "hop" ? Easing.OutQuad : Easing.InOutSine
            }
            NumberAnimation {
                to: 0
                duration: pet.motion === "fly" ? 900 : pet.motion === "hop" ? 320 : 160
                easing.type: pet.motion === "hop" ? Easing.InQuad : Easing.InOutSine
            }
        }

        // The warble: a tilt from side to side as it sings.
        SequentialAnimation on rotation {
            running: pet.visible && pet.motion === "warble"
            loops: Animation.Infinite
            NumberAnimation { to: 14; duration: 220 }
            NumberAnimation { to: -14; duration: 440 }
            NumberAnimation { to: 0; duration: 220 }
        }

        MouseArea {
            anchors.fill: parent
            readonly property var target: pet.m.find("Button")
            onClicked: target.click()
        }
    }
}
