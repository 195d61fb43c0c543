pragma ComponentBehavior: Bound

import QtQuick
import "../core"
import "../pets"
import Brimvale.Engine

// The wheel shop over the prize wheel: each wheel's unlock and switch buttons, the wheel in
// use, and the unlock dialog.
Item {
    id: shop
    property var m

    visible: m.visible

    // The shop takes every tap while it is open.
    MouseArea {
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: "#17121c"
        border.color: "#52c9a8"
        border.width: 3
    }

    Text {
        x: 24
        y: 14
        text: "Wheel Shop"
        color: "#8fe3cb"
        font.pixelSize: 32
        font.bold: true
    }
    // Between the title and the wheel panel's help and close buttons, which stay over the shop.
    MarkupText {
        label: shop.m.find("CurrentWheel")
        x: 214
        y: 10
        width: 362
        height: 90
        font.pixelSize: 22
        color: "white"
    }

    Column {
        x: 16
        y: 100
        spacing: 6
        Repeater {
            model: [
                { key: "Regular", name: "Normal", icon: "assets/menu/wheel.png", accent: "#e3a84a" },
                { key: "ChineseNY", name: "Chinese New Year", icon: "assets/seasonal/chinese/dragon.png", accent: "#e0603c" },
                { key: "Easter", name: "Easter", icon: "assets/seasonal/easter/eastergg1.png", accent: "#e6a9d8" },
                { key: "Pride", name: "Pride Month", icon: "assets/seasonal/pride/rainbow.png", accent: "#b06ad9" },
                { key: "Birthday", name: "Birthday Month", icon: "assets/seasonal/birthda/cake.png", accent: "#6fa8e8" },
                { key: "Halloween", name: "Halloween", icon: "assets/seasonal/halloween/candy.png", accent: "#e88a2a" },
                { key: "Christmas", name: "Christmas", icon: "assets/seasonal/christmas/gift.png", accent: "#3fbf5f" }
            ]
            Rectangle {
                required property var modelData
                width: 688
                height: 80
                radius: 14
                color: "#231c2a"
                border.color: modelData.accent
                border.width: 2

                TintedIcon {
                    x: 12
                    y: 12
                    width: 56
                    height: 56
                    texture: parent.modelData.icon
                    tint: parent.modelData.accent
                }
                Text {
                    x: 80
                    y: 4
                    width: 156
                    height: 72
                    text: parent.modelData.name
                    textFormat: Text.PlainText
                    color: "#efe4cf"
                    font.pixelSize: 22
                    font.bold: true
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                }
                PanelButton {
                    readonly property var unlock: shop.m.find(parent.modelData.key + "Unlock")
                    target: unlock
                    // A bought wheel's unlock button fades out entirely.
                    opacity: unlock.modulate.a * (unlock.disabled ? 0.45 : 1)
                    x: 244
                    y: 8
                    width: 140
                    height: 64
                    accent: parent.modelData.accent
                }
                PanelButton {
                    target: shop.m.find(parent.modelData.key + "Switch")
                    x: 394
                    y: 8
                    width: 284
                    height: 64
                    fontSize: 18
                    accent: parent.modelData.accent
                }
            }
        }
    }

    PanelButton {
        target: shop.m.find("ChristmasUnlock2")
        x: 260
        y: 708
        width: 200
        height: 60
        fontSize: 26
    }

    // The unlock dialog.
    Item {
        id: unlockDialog
        readonly property var dialog: shop.m.find("UnlockDialog")
        visible: dialog.visible
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "#000000"
            opacity: 0.6
        }
        Rectangle {
            x: 16
            y: 16
            width: 688
            height: 748
            radius: 20
            color: "#221b29"
            border.color: "#e8c77a"
            border.width: 3

            Image {
                readonly property var sprite: unlockDialog.dialog.find("Image")
                visible: sprite.texture !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: 80
                height: 80
                source: sprite.texture === "" ? "" : "qrc:/" + sprite.texture
                // This linter types Qt.size() as a QSizeF; the engine converts it.
                sourceSize: Qt.size(180, 180) // qmllint disable type
            }
            MarkupText {
                label: unlockDialog.dialog.find("Description")
                x: 16
                y: 104
                width: 656
                height: 480
                font.pixelSize: 22
                color: "white"
            }
            MarkupText {
                label: unlockDialog.dialog.find("TokenCount")
                x: 16
                y: 590
                width: 656
                height: 56
                font.pixelSize: 20
                color: "white"
            }
            PanelButton {
                target: unlockDialog.dialog.find("ConfirmButton")
                x: 90
                y: 660
                width: 220
                height: 70
                fontSize: 26
                accent: "#3fbf5f"
            }
            PanelButton {
                target: unlockDialog.dialog.find("DenyButton")
                x: 378
                y: 660
                width: 220
                height: 70
                fontSize: 26
                accent: "#d94c4c"
            }
        }
    }
}
