pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App

// The backdrops of the steed quests under way, behind the main screen's content: the Omen
// scan lines and red glow, the Beastial vine, the Radiant shine with its sweeping light
// bars, and the Celestial stars. Each follows its own element's visibility.
Item {
    id: fx
    property var m: Scenes.root.find("Canvas/QuestEffects")
    property var scan: m.find("Scanlines")
    property var glow: m.find("RedGlow")
    property var vine: m.find("BeastVine")
    property var radiant: m.find("RadiantContainer")
    property var celestial: m.find("CelestialStars")

    anchors.fill: parent

    // Thin red lines across the whole screen; a warped phase darkens them and shifts them
    // off their rows.
    Item {
        anchors.fill: parent
        visible: fx.scan.visible
        opacity: fx.scan.warped ? 0.42 : 0.24
        Repeater {
            model: 160
            Rectangle {
                required property int index
                x: fx.scan.warped && index % 3 === 0 ? 6 : 0
                y: index * 8
                width: fx.width
                height: 2
                color: fx.scan.warped ? "#b01010" : "#ff2a2a"
            }
        }
    }

    // The red glow creeping in from the screen's edges.
    Item {
        anchors.fill: parent
        visible: fx.glow.visible
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#70ff0000" }
                GradientStop { position: 0.18; color: "#00ff0000" }
                GradientStop { position: 0.82; color: "#00ff0000" }
                GradientStop { position: 1; color: "#70ff0000" }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#60ff0000" }
                GradientStop { position: 0.15; color: "#00ff0000" }
                GradientStop { position: 0.85; color: "#00ff0000" }
                GradientStop { position: 1; color: "#60ff0000" }
            }
        }
    }

    // A thorny vine climbing both edges of the screen.
    Item {
        anchors.fill: parent
        visible: fx.vine.visible
        Repeater {
            model: 2
            Item {
                id: side
                required property int index
                readonly property real edge: index === 0 ? 14 : fx.width - 14
                anchors.fill: parent
                Repeater {
                    model: 46
                    Item {
                        id: segment
                        required property int index
                        readonly property real sway: Math.sin(index * 0.55 + side.index * 2) * 10
                        x: side.edge + sway
                        y: index * 28
                        Rectangle {
                            x: -4
                            width: 8
                            height: 32
                            radius: 4
                            color: "#2f6b24"
                        }
                        Rectangle {
                            visible: segment.index % 2 === 0
                            x: side.index === 0 ? 4 : -30
                            y: 6
                            width: 26
                            height: 12
                            radius: 6
                            rotation: side.index === 0 ? -28 : 28
                            color: "#4f9a35"
                        }
                        Rectangle {
                            visible: segment.index % 5 === 2
                            x: side.index === 0 ? -10 : 4
                            y: 18
                            width: 8
                            height: 8
                            rotation: 45
                            color: "#9bd16a"
                        }
                    }
                }
            }
        }
    }

    // The judging light: two shines turning against each other, and two bars of light.
    Item {
        anchors.fill: parent
        visible: fx.radiant.visible
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#00ffd84a" }
                GradientStop { position: 0.45; color: "#30ffd84a" }
                GradientStop { position: 1; color: "#00ffd84a" }
            }
        }
        Repeater {
            model: ["RadiantShine", "RadiantShine2"]
            Item {
                id: shine
                required property string modelData
                required property int index
                readonly property var sprite: fx.radiant.find(modelData)
                x: sprite.position.x
                y: sprite.position.y
                rotation: sprite.rotation
                visible: sprite.visible
                Repeater {
                    model: 12
                    Rectangle {
                        required property int index
                        x: -width / 2
                        y: 0
                        width: shine.index === 0 ? 26 : 14
                        height: shine.index === 0 ? 420 : 340
                        transformOrigin: Item.Top
                        rotation: index * 30 + shine.index * 15
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#40fff2a8" }
                            GradientStop { position: 1; color: "#00fff2a8" }
                        }
                    }
                }
            }
        }
        Repeater {
            model: ["TopBar", "BottomBar"]
            Rectangle {
                required property string modelData
                required property int index
                readonly property var bar: fx.radiant.find("ProgressBars/" + modelData)
                readonly property real span: bar.maxValue - bar.minValue
                readonly property real part: span > 0 ? (bar.value - bar.minValue) / span : 0
                x: index === 0 ? 0 : fx.width * (1 - part)
                y: index === 0 ? 300 : 972
                width: fx.width * part
                height: 6
                radius: 3
                color: "#90ffe680"
            }
        }
    }

    // A field of stars, each turning in place at its own size.
    Item {
        anchors.fill: parent
        visible: fx.celestial.visible
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#3020406a" }
                GradientStop { position: 1; color: "#00102040" }
            }
        }
        Repeater {
            model: 9
            Item {
                required property int index
                readonly property var sprite: fx.celestial.find("Star" + (index + 1))
                x: sprite.position.x
                y: sprite.position.y
                rotation: sprite.rotation
                scale: sprite.scale.x
                Rectangle {
                    x: -2
                    y: -10
                    width: 4
                    height: 20
                    radius: 2
                    color: "#c8f4ff"
                }
                Rectangle {
                    x: -10
                    y: -2
                    width: 20
                    height: 4
                    radius: 2
                    color: "#c8f4ff"
                }
                Rectangle {
                    x: -3
                    y: -3
                    width: 6
                    height: 6
                    radius: 3
                    color: "#ffffff"
                }
            }
        }
    }
}
