pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"
import "../pets"
import "../shell"

// The boss panel: the list of unlocked bosses and the spawn button, the spawning boss with
// its countdown, the ready boss with the face button, and the fight. Parked off screen
// until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Bosses")
    readonly property var sprite: m.find("BossSpawner/BossSprite")
    // The boss's picture in its tint, brighter than the tint's faint opacity asks for.
    readonly property color spriteTint: Qt.rgba(sprite.modulate.r, sprite.modulate.g,
                                                sprite.modulate.b, Math.min(1, sprite.modulate.a * 4))

    x: m.position.x
    y: m.position.y
    width: 720
    height: 920
    visible: m.visible

    Rectangle {
        anchors.fill: parent
        radius: 22
        border.color: "#8a3a2a"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2e1c22" }
            GradientStop { position: 1; color: "#140d12" }
        }
    }

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    // Two blades turning below the list.
    PanelBlade { model: view.m.find("Blade") }
    PanelBlade { model: view.m.find("Blade2") }
    Text {
        x: 24
        y: 14
        text: "Bosses"
        color: "#f07a5a"
        font.pixelSize: 40
        font.bold: true
    }
    MarkupText {
        label: view.m.find("Label2")
        x: 230
        y: 26
        width: 340
        height: 36
        font.pixelSize: 28
        color: "#f3e9d2"
    }

    // The list, three bosses a row in roster order.
    Grid {
        visible: view.m.find("BossList").visible
        x: 24
        y: 90
        columns: 3
        spacing: 12
        Repeater {
            model: [
                ["RatKingButton", "creature_044", "#d8d8d8"],
                ["SpindlerButton", "creature_023", "#4fd04f"],
                ["LeviathanButton", "creature_046", "#40d8d8"],
                ["DuneWormButton", "creature_005", "#9a5af0"],
                ["MagcrashButton", "creature_063", "#f09a3a"],
                ["FacelessButton", "CreatureVoid", "#e04a3c"],
                ["NecrotisButton", "creature_019", "#f08080"],
                ["TyrantKingButton", "creature_061", "#2a9a9a"],
                ["ArmagedumButton", "creature_025", "#e8e070"],
                ["IceQueenButton", "creature_039", "#3c9cff"],
                ["ToxiconButton", "creature_049", "#7fa838"],
                ["TheFirstButton", "creature_013", "#dda0dd"]
            ]
            BossListCard {
                required property var modelData
                target: view.m.find("BossList/" + modelData[0])
                picture: "assets/" + modelData[1] + ".png"
                accent: modelData[2]
            }
        }
    }
    PanelButton {
        target: view.m.find("SpawnBoss")
        x: 110
        y: 820
        width: 500
        height: 76
        fontSize: 28
        accent: "#d94c4c"
    }

    // The spawning boss.
    Item {
        readonly property var spawner: view.m.find("BossSpawner")
        visible: spawner.visible
        anchors.fill: parent
        MarkupText {
            label: parent.spawner.find("BossName")
            x: 24
            y: 100
            width: 672
            height: 56
            font.pixelSize: 42
            font.bold: true
            color: "#f3e9d2"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            width: 420
            height: 420
            radius: 210
            color: Qt.rgba(view.sprite.modulate.r, view.sprite.modulate.g, view.sprite.modulate.b, 0.10)
            border.color: Qt.rgba(view.sprite.modulate.r, view.sprite.modulate.g, view.sprite.modulate.b, 0.35)
            border.width: 3
            TintedIcon {
                anchors.centerIn: parent
                width: 340
                height: 340
                texture: view.sprite.texture
                tint: view.spriteTint
            }
        }
        Text {
            x: 24
            y: 630
            width: 672
            text: "Arrives in"
            color: "#b8a88a"
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
        }
        MarkupText {
            text: "[center]" + parent.spawner.find("BossSpawnTime").text
            x: 24
            y: 670
            width: 672
            height: 60
            font.pixelSize: 46
            font.bold: true
            color: "#ffe7a8"
        }
        PanelButton {
            target: parent.spawner.find("CancelSpawn")
            x: 235
            y: 800
            width: 250
            height: 70
            fontSize: 26
            accent: "#8c8496"
        }
    }

    // The boss is ready.
    Item {
        readonly property var ready: view.m.find("FightBoss")
        visible: ready.visible
        anchors.fill: parent
        MarkupText {
            label: parent.ready.find("BossName")
            x: 24
            y: 100
            width: 672
            height: 70
            color: "#f3e9d2"
            font.bold: true
        }
        TintedIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: 380
            height: 380
            texture: view.sprite.texture
            tint: Qt.rgba(view.spriteTint.r, view.spriteTint.g, view.spriteTint.b, 1)
        }
    }
    PanelButton {
        target: view.m.find("FaceBoss")
        x: 160
        y: 640
        width: 400
        height: 100
        fontSize: 36
        accent: "#e04a3c"
    }

    BossFightView {
        m: view.m.find("BossFight")
        anchors.fill: parent
    }

    HelpButton {
        target: view.m.find("HelpButton")
    }
    CloseButton {
        panel: view.m
    }
}
