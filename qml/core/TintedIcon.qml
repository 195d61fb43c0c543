import QtQuick

// A white game icon drawn in a tint, the way the rules tint sprites (modulate): the icon's
// shape filled with the tint's colour and opacity.
Canvas {
    id: icon
    // An asset path as the models name them ("assets/axe.png").
    property string texture
    property color tint: "white"
    readonly property string url: texture === "" ? "" : "qrc:/" + texture

    onUrlChanged: if (url !== "") loadImage(url)
    onTintChanged: requestPaint()
    onImageLoaded: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (url === "" || !isImageLoaded(url)) return
        ctx.drawImage(url, 0, 0, width, height)
        ctx.globalCompositeOperation = "source-in"
        ctx.fillStyle = tint
        ctx.fillRect(0, 0, width, height)
    }
}
