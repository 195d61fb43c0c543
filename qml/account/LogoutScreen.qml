import QtQuick
import Brimvale.App
import Brimvale.Engine

// The screen the server's log-out order leaves the game on: the notice and the way back to
// the login screen.
Item {
    id: screen
    readonly property var model: Scenes.root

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
        y: 60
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
        x: 40
        y: 300
        width: parent.width - 80
        height: 520
        radius: 22
        color: "#1d1725"
        border.color: "#c9a25a"
        border.width: 3
        MarkupText {
            label: screen.model.find("Message")
            anchors.fill: parent
            anchors.margins: 30
            color: "#efe6d2"
            font.pixelSize: 32
        }
    }
    LoginButton {
        handler: screen.model
        path: "LoginButton"
        primary: true
        x: 160
        y: 880
        width: 400
        height: 100
    }
}
