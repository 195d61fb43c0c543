pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine

// The update window the version poll opens over the main screen, and the easter-egg rat.
// Both exist only in a scene with an account.
Item {
    id: view
    property var m: Scenes.root ? Scenes.root.find("Canvas/UpdateWindow") : null
    property var rat: Scenes.root ? Scenes.root.find("Canvas/Buffrat") : null
    anchors.fill: parent
    z: 90

    Image {
        visible: view.rat !== null && view.rat.visible
        x: 520
        y: 1010
        width: 140
        height: 140
        source: view.rat !== null ? "qrc:/" + view.rat.texture : ""
        fillMode: Image.PreserveAspectFit
    }

    // Built only in a scene that has the panel. A repeater of one builds it: this Qt's Loader
    // cannot build a component that is bound to this file.
    Repeater {
        model: view.m !== null ? 1 : 0
        Item {
            anchors.fill: parent
            visible: view.m.visible
            Rectangle {
                anchors.fill: parent
                color: "#c00b090e"
                MouseArea { anchors.fill: parent }
            }
            Rectangle {
                x: 60
                y: 380
                width: 600
                height: 460
                radius: 22
                color: "#211a28"
                border.color: "#e8c77a"
                border.width: 3
                MarkupText {
                    label: view.m.find("Label")
                    x: 30
                    y: 30
                    width: parent.width - 60
                    height: 260
                    color: "#f3e9d2"
                    font.pixelSize: 28
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    ProfileButton { target: view.m.find("UpdateButton"); width: 250; height: 80; accent: "#f0b340" }
                    ProfileButton { target: view.m.find("UpdateButton2"); width: 250; height: 80 }
                }
            }
        }
    }
}
