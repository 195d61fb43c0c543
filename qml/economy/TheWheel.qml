pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"
import "../pets"
import Brimvale.Engine
import "../shell"

// The prize wheel: eight segments that the game's frame loop turns under a fixed pointer,
// the reward callout over the hub, the spin, trade and switch buttons, and the wheel shop
// over everything while it is open. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/TheWheel")
    readonly property var player: m.find("AnimationPlayer")
    readonly property var callout: m.find("RewardCallout")

    // Segment looks by prize kind; the pet segment shows the selected wheel's own pet.
    readonly property var looks: ({
        "Gold": { colour: "#d9b531", icon: "assets/goldicon.png" },
        "Pet": { colour: "#b8323a", icon: "" },
        "Title": { colour: "#e6a9b4", icon: "assets/legendaryoffer.png" },
        "Town": { colour: "#d99a22", icon: "assets/buildings/Townhall3.png" },
        "Mana": { colour: "#3457c9", icon: "assets/manaicon.png" },
        "Wood": { colour: "#7a4a22", icon: "assets/woodicon.png" },
        "Herbs": { colour: "#3f9a43", icon: "assets/herbicon.png" },
        "Ore": { colour: "#7d7f86", icon: "assets/oreicon.png" }
    })
    readonly property var petIcons: ({
        "None": "assets/pets/temppets/goblin.png",
        "Christmas": "assets/pets/temppets/krampus.png",
        "Easter": "assets/pets/bunny.png",
        "Pride": "assets/pets/unicorn.png",
        "Chinese NY": "assets/pets/dragon.png",
        "Halloween": "assets/pets/temppets/pumpkin.png",
        "Birthday": "assets/pets/raidleader.png"
    })
    readonly property real wheelSize: 420

    x: m.position.x
    y: m.position.y
    width: 720
    height: 780
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#16121b" }
        }
    }
    EatInputs {
        panel: view.m
    }

    Text {
        x: 24
        y: 14
        text: "The Wheel"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    Image {
        readonly property var sprite: view.m.find("HolidaySprite")
        visible: sprite.texture !== ""
        x: 340
        y: 18
        width: 44
        height: 44
        source: sprite.texture === "" ? "" : "qrc:/" + sprite.texture
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    // A large count shrinks the line rather than wrapping it out of its box.
    FittedMarkup {
        label: view.m.find("TokenCallout")
        x: 24
        y: 68
        width: 230
        height: 36
        font.pixelSize: 24
        color: "#f0d890"
    }

    // The wheel and its pointer.
    Item {
        id: stage
        x: (view.width - view.wheelSize) / 2
        y: 92
        width: view.wheelSize
        height: view.wheelSize

        Rectangle {
            anchors.fill: parent
            anchors.margins: -10
            radius: width / 2
            color: "#3b2e1c"
            border.color: "#e8c77a"
            border.width: 4
        }

        Item {
            id: disc
            anchors.fill: parent
            rotation: view.player.angle

            Canvas {
                id: faces
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const kinds = view.player.segments
                    const r = width / 2
                    const step = 2 * Math.PI / kinds.length
                    for (let i = 0; i < kinds.length; ++i) {
                        // Segment i is centred on i steps clockwise from the top.
                        const mid = -Math.PI / 2 + i * step
                        ctx.beginPath()
                        ctx.moveTo(r, r)
                        ctx.arc(r, r, r, mid - step / 2, mid + step / 2, false)
                        ctx.closePath()
                        ctx.fillStyle = view.looks[kinds[i]].colour
                        ctx.fill()
                        ctx.lineWidth = 3
                        ctx.strokeStyle = "#2a1f12"
                        ctx.stroke()
                    }
                }
            }

            Repeater {
                model: view.player.segments
                Item {
                    required property string modelData
                    required property int index
                    readonly property real turn: index * 360 / view.player.segments.length
                    // On the segment's middle line, two thirds of the way out.
                    x: stage.width / 2 + Math.sin(turn * Math.PI / 180) * stage.width * 0.33
                       - width / 2
                    y: stage.height / 2 - Math.cos(turn * Math.PI / 180) * stage.height * 0.33
                       - height / 2
                    width: 72
                    height: 72
                    rotation: turn

                    TintedIcon {
                        anchors.fill: parent
                        texture: parent.modelData === "Pet"
                                 ? (view.petIcons[view.m.event] || view.petIcons["None"])
                                 : view.looks[parent.modelData].icon
                        tint: "#fff8e6"
                    }
                }
            }
        }

        // The hub.
        Rectangle {
            anchors.centerIn: parent
            width: 92
            height: 92
            radius: 46
            color: "#2a2231"
            border.color: "#e8c77a"
            border.width: 4
            Image {
                anchors.centerIn: parent
                width: 56
                height: 56
                source: "qrc:/assets/menu/wheel.png"
                // This linter types Qt.size() as a QSizeF; the engine converts it.
                sourceSize: Qt.size(112, 112) // qmllint disable type
            }
        }

        // The pointer, fixed above the top segment.
        Canvas {
            x: parent.width / 2 - 24
            y: -26
            width: 48
            height: 56
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.beginPath()
                ctx.moveTo(4, 4)
                ctx.lineTo(44, 4)
                ctx.lineTo(24, 52)
                ctx.closePath()
                ctx.fillStyle = "#f3e9d2"
                ctx.fill()
                ctx.lineWidth = 3
                ctx.strokeStyle = "#7a6338"
                ctx.stroke()
            }
        }

        // The prize, over the wheel once it has stopped.
        Rectangle {
            visible: view.callout.visible
            anchors.centerIn: parent
            width: 360
            height: 150
            radius: 18
            color: view.callout.modulate
            border.color: "#f3e9d2"
            border.width: 3
            // A long title or a large payout shrinks to the box.
            FittedMarkup {
                label: view.callout.find("RichTextLabel")
                origin: Item.Center
                anchors.fill: parent
                anchors.margins: 12
                font.pixelSize: 28
                color: "white"
            }
        }
    }

    PanelButton {
        target: view.m.find("Button")
        x: 24
        y: 538
        width: 320
        height: 72
        fontSize: 32
        accent: "#e8c230"
    }
    SettingsSwitch {
        box: view.m.find("PlayWheelAnim")
        caption: "Play Animation"
        x: 376
        y: 545
        width: 320
    }

    MarkupText {
        label: view.m.find("Description2")
        x: 24
        y: 632
        width: 330
        height: 120
        font.pixelSize: 24
        color: "#efe4cf"
    }
    Column {
        x: 370
        y: 626
        spacing: 8
        PanelButton {
            target: view.m.find("BuySpinButton")
            width: 326
            height: 70
            fontSize: 20
            accent: "#b06ad9"
        }
        PanelButton {
            target: view.m.find("SwitchWheelButton")
            width: 326
            height: 58
            fontSize: 22
            accent: "#52c9a8"
        }
    }

    WheelShop {
        m: view.m.find("WheelBuy")
        anchors.fill: parent
    }

    HelpButton {
        target: view.m.find("SeasonalInfo")
    }
    CloseButton {
        panel: view.m
    }
}
