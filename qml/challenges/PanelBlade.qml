import QtQuick
import "../core"

// A blade decoration, turned by its model, centred on its model's position.
TintedIcon {
    id: blade
    property var model
    property int size: 96

    visible: model !== null && model.visible
    x: model.position.x - size / 2
    y: model.position.y - size / 2
    width: size
    height: size
    texture: model.texture
    tint: "#55f07a5a"
    rotation: model.rotation
}
