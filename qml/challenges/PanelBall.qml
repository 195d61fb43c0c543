import QtQuick

// The bouncing-ball decoration, centred on its model's position.
Rectangle {
    id: ball
    property var model
    property real radiusOf: 18

    visible: model !== null && model.visible
    x: model.position.x - radiusOf
    y: model.position.y - radiusOf
    width: radiusOf * 2
    height: radiusOf * 2
    radius: radiusOf
    opacity: 0.6
    gradient: Gradient {
        GradientStop { position: 0; color: "#fff0c0" }
        GradientStop { position: 1; color: "#c98a3a" }
    }
}
