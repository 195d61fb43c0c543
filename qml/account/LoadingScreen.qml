import QtQuick
import Brimvale.App

// The loading screen: the bar filling in random steps and the phrase of the moment under it.
Item {
    id: screen
    readonly property var model: Scenes.root
    // Null once the main scene has taken over, until this view is gone.
    readonly property var bar: model ? model.find("ProgressBar") : null
    readonly property var shoutout: model ? model.find("RandomShoutout") : null

    width: 720
    height: 1280

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2b1f3a" }
            GradientStop { position: 0.55; color: "#151019" }
            GradientStop { position: 1; color: "#0b090e" }
        }
    }
    Text {
        y: 300
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Brimvale"
        color: "#e8c77a"
        style: Text.Raised
        styleColor: "#5a3d14"
        font.pixelSize: 92
        font.bold: true
    }
    Rectangle {
        id: track
        x: 80
        y: 680
        width: parent.width - 160
        height: 44
        radius: 22
        color: "#1d1725"
        border.color: "#c9a25a"
        border.width: 3
        Rectangle {
            x: 5
            y: 5
            height: parent.height - 10
            width: screen.bar ? (parent.width - 10) * (screen.bar.value - screen.bar.minValue)
                                / Math.max(1, screen.bar.maxValue - screen.bar.minValue) : 0
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#b5832f" }
                GradientStop { position: 1; color: "#f0d060" }
            }
        }
        Text {
            anchors.centerIn: parent
            text: screen.bar ? Math.round(screen.bar.value) + "%" : ""
            textFormat: Text.PlainText
            color: "#fff6dc"
            font.pixelSize: 22
            font.bold: true
        }
    }
    Text {
        x: 40
        y: track.y + track.height + 30
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: screen.shoutout ? screen.shoutout.text : ""
        textFormat: Text.PlainText
        color: "#d8cdb6"
        font.pixelSize: 30
        font.italic: true
    }
}
