pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../shell"
import "../account"

// The town panel: the town picture with its hall, the buildings that appear as it grows,
// citizens walking and clouds drifting; the name and population, what the buildings do,
// and the three purchase buttons. The naming window sits over it until the town is named.
// Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Town")
    readonly property var sim: m.find("TownSim")
    readonly property var graphics: sim.find("TownGraphics")
    // Where each building of a layer stands, by name, and how far back the layer lies.
    readonly property var slots: ["Windmill", "TwoStoryA", "OneStoryA", "TwoStoryAF", "OneStoryAF",
                                  "TwoStoryB", "OneStoryB", "TwoStoryBF", "OneStoryBF", "Blacksmith"]
    readonly property var slotX: [8, 66, 124, 182, 238, 432, 490, 548, 606, 664]
    readonly property var layers: [
        { name: "FinalLayer", ground: 150, scale: 0.7, shift: 28, shade: 0.72 },
        { name: "BackLayer", ground: 176, scale: 0.85, shift: 12, shade: 0.86 },
        { name: "FrontLayer", ground: 208, scale: 1.0, shift: 0, shade: 1.0 }
    ]

    // Every building the layers hold, back to front, with its place.
    readonly property var placed: {
        const list = []
        for (const layer of layers) {
            const node = graphics.find(layer.name)
            for (let i = 0; i < slots.length; ++i) {
                const building = node.find(slots[i])
                if (building !== null)
                    list.push({ node: building, layer: layer, x: slotX[i] + layer.shift })
            }
        }
        return list
    }

    x: m.position.x
    y: m.position.y
    width: 720
    height: 860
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
    Image {
        x: 22
        y: 14
        width: 52
        height: 52
        source: "qrc:/assets/menu/town.png"
        // This linter types Qt.size() as a QSizeF; the engine converts it.
        sourceSize: Qt.size(96, 96) // qmllint disable type
    }
    Text {
        x: 86
        y: 14
        text: "Town"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    MarkupText {
        label: view.m.find("CurrencyCallout")
        x: 20
        y: 72
        width: 680
        height: 36
    }

    // The town picture, in the coordinates its walkers use.
    Item {
        id: picture
        x: 0
        y: 112
        width: 720
        height: 280
        clip: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#5f8fc9" }
                GradientStop { position: 0.7; color: "#b9d3e8" }
            }
        }
        Repeater {
            model: view.sim.clouds
            TintedIcon {
                id: cloud
                required property var modelData
                texture: modelData.texture
                tint: "#f4f7fb"
                x: modelData.position.x
                y: modelData.position.y
                width: 72
                height: 46
                transform: Scale { origin.x: 36; xScale: cloud.modelData.flipH ? -1 : 1 }
            }
        }
        // Hills far off.
        Rectangle {
            x: -60
            y: 120
            width: 420
            height: 200
            radius: 200
            color: "#6e9a5a"
        }
        Rectangle {
            x: 380
            y: 110
            width: 420
            height: 220
            radius: 210
            color: "#628e4f"
        }
        Rectangle {
            x: 0
            y: 196
            width: 720
            height: 84
            color: "#7fa454"
        }
        // The paved ground that comes with a growing town.
        Rectangle {
            visible: view.graphics.find("Ground4").visible
            x: 0
            y: 222
            width: 720
            height: 30
            color: "#a89878"
        }
        Rectangle {
            visible: view.graphics.find("Ground2").visible
            x: 0
            y: 252
            width: 720
            height: 28
            color: "#8c7b60"
        }

        Repeater {
            model: view.placed
            TownBuilding {
                required property var modelData
                target: modelData.node
                opacity: modelData.layer.shade
                x: modelData.x
                y: modelData.layer.ground - height * modelData.layer.scale
                scale: modelData.layer.scale
                transformOrigin: Item.TopLeft
            }
        }
        TintedIcon {
            texture: view.sim.find("TownGraphics/TownHall").texture
            tint: "#e8d2a0"
            x: 292
            y: 82
            width: 136
            height: 136
        }
        Repeater {
            model: view.sim.citizens
            TownCitizen {
                required property var modelData
                target: modelData
            }
        }
    }

    // A long name shrinks with the population line rather than pushing it out of sight.
    FittedMarkup {
        label: view.sim.find("TownNameCallout")
        origin: Item.Center
        x: 20
        y: 398
        width: 560
        height: 100
    }
    ShellButton {
        target: view.sim.find("Button4")
        x: 590
        y: 410
        width: 110
        height: 56
        fontSize: 24
    }

    Column {
        x: 30
        y: 500
        spacing: 6
        Repeater {
            model: ["ArmoryStats", "MillStats", "StockpileStats"]
            MarkupText {
                required property string modelData
                label: view.sim.find(modelData)
                width: 660
                height: 34
                font.pixelSize: 26
                color: "#e9dcc0"
            }
        }
        Text {
            text: view.m.find("ArmoriesCallout").text + " " + view.m.find("MillCallout").text
            textFormat: Text.PlainText
            color: "#b7a98c"
            font.pixelSize: 20
            width: 660
            elide: Text.ElideRight
        }
    }

    Row {
        x: 16
        y: 680
        spacing: 12
        Repeater {
            model: [
                { name: "Button", accent: "#d08a3a" },
                { name: "Button2", accent: "#5aa0d8" },
                { name: "Button3", accent: "#7ac05a" }
            ]
            GameButton {
                required property var modelData
                target: view.m.find(modelData.name)
                accent: modelData.accent
                face: Qt.darker(modelData.accent, 3.2)
                width: 220
                height: 110
                fontSize: 24
                // The price on a line of its own.
                caption: target.text.replace(": ", "\n").replace(/ (wood|ore) /, "\n$1 ")
            }
        }
    }
    ShellButton {
        target: view.m.find("OpenDefence")
        x: 16
        y: 800
        width: 180
        height: 50
        fontSize: 24
    }
    // The banner over the town's walls; a tap opens the defences as well.
    Rectangle {
        readonly property var target: view.m.find("SiegeBanner")
        visible: target.visible
        x: 210
        y: 800
        width: 420
        height: 50
        radius: 8
        color: bannerArea.pressed ? "#4a1c1c" : "#3a1616"
        border.color: "#b04a3c"
        border.width: 2
        Text {
            anchors.fill: parent
            anchors.margins: 6
            text: "\u2691 " + parent.target.text
            textFormat: Text.PlainText
            color: "#f0d8c8"
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
        MouseArea {
            id: bannerArea
            anchors.fill: parent
            onClicked: parent.target.click()
        }
    }

    TownNameWindow {
        window: view.m.find("NameTown")
        anchors.fill: parent
    }

    CloseButton {
        panel: view.m
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
}
