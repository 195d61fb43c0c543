pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// A burst of sparks in the roll's colour each time the gear particle emitter starts; the
// main screen places it over the stage.
Item {
    id: sparks
    property var emitter: Scenes.root.find("Canvas").find("GearParticles")
    readonly property color tint: emitter.modulate
    readonly property int count: 16
    readonly property real reach: 150

    width: 330
    height: 330

    Repeater {
        id: dots
        model: sparks.count
        Rectangle {
            id: dot
            required property int index
            readonly property real angle: index * 2 * Math.PI / sparks.count
            property real travel: 0
            function fly() { flight.restart() }

            width: 12
            height: 12
            radius: 6
            color: sparks.tint
            x: sparks.width / 2 - width / 2 + Math.cos(angle) * travel
            y: sparks.height / 2 - height / 2 + Math.sin(angle) * travel
            opacity: 1 - travel / sparks.reach
            visible: flight.running

            NumberAnimation {
                id: flight
                target: dot
                property: "travel"
                from: 0
                to: sparks.reach
                duration: 900
                easing.type: Easing.OutQuad
            }
        }
    }

    Connections {
        target: sparks.emitter
        function onEmittingChanged() {
            if (!sparks.emitter.emitting)
                return
            for (let i = 0; i < dots.count; ++i)
                dots.itemAt(i).fly()
        }
    }
}
