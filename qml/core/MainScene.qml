pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../pets"
import "../account"
import "../shell"
import "../economy"
import "../challenges"
import "../events"
import Brimvale.Engine

// The main screen on the 720 x 1280 canvas: power and town figures on top, the resources,
// the stage of the current location with the progress bar, the grind buttons, the ten gear
// slots and the loot log along the bottom. Panels wait off screen until the menu slides
// them in, and are built the first time it does; the pop-up and the easter egg show over
// everything.
Item {
    id: screen
    property var root: Scenes.root
    property var canvas: root.find("Canvas")
    property var stats: canvas.find("CharacterStats")
    property var equipment: canvas.find("Equipment")
    property var background: canvas.find("BackgroundSprite")
    property var barBox: canvas.find("ProgressBar")
    property var bar: barBox.find("ProgressBar")
    readonly property color barTint: barBox.modulate

    width: 720
    height: 1280
    clip: true
    // Keys that no focused control took open panels; the key handler knows which, and when.
    // The scene takes the keyboard as it opens, through the loader that holds it.
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: (event) => event.accepted = screen.root.find("KeyHandler").keyDown(event.key)

    // Only a text field may keep the keyboard from the screen, and only while it can be
    // seen: the screen takes it back when the focus goes anywhere else, when the panels move
    // (the field's panel closed, or another one opened) and on a press outside the field.
    function isField(item) { return item !== null && item.gameField === true }
    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            if (!screen.isField(screen.Window.activeFocusItem)) screen.forceActiveFocus()
        }
    }
    Connections {
        target: screen.canvas.find("Navigation")
        function onPanelsMoved() { screen.forceActiveFocus() }
    }

    // The backdrop: night sky over the location's colour.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1b1424" }
            GradientStop { position: 0.45; color: Qt.rgba(screen.barTint.r * 0.16 + 0.06, screen.barTint.g * 0.16 + 0.05, screen.barTint.b * 0.16 + 0.08, 1) }
            GradientStop { position: 1; color: "#0d0a11" }
        }
    }

    SeasonalDecorations { id: decorations }

    // Everything above the emblems. On a graphics card every frame redraws the whole window,
    // so while the emblems move (30 times a second) this part is kept as one picture, drawn
    // again only when something in it changes: a move then costs the emblems and one copy
    // of the picture. The software renderer repaints only what changed and needs none of it.
    Item {
        id: aboveEmblems
        anchors.fill: parent
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && decorations.moving && aboveEmblems.onWholePixels
        // The picture is drawn 1:1, so it looks as if drawn straight to the screen. That needs
        // the screen to lie on whole pixels of the window; where the fitting of the canvas
        // (app/Main.qml) puts it between pixels, it draws as before.
        readonly property real pixelRatio: Screen.devicePixelRatio
        // Where the screen lies in the window, in the window's units.
        readonly property rect onWindow: {
            const w = Window.width
            const h = Window.height
            if (AspectWindow.mode !== 1) // stretched, or fitted to the width: all of the window
                return Qt.rect(0, 0, w, h)
            const fit = Math.min(w / aboveEmblems.width, h / aboveEmblems.height)
            const fw = aboveEmblems.width * fit
            const fh = aboveEmblems.height * fit
            return Qt.rect((w - fw) / 2, (h - fh) / 2, fw, fh)
        }
        readonly property bool onWholePixels: {
            const r = aboveEmblems.onWindow
            return [r.x, r.y, r.width, r.height].every(v => {
                const pixels = v * aboveEmblems.pixelRatio
                return Math.abs(pixels - Math.round(pixels)) < 0.001
            })
        }
        layer.textureSize: {
            const r = aboveEmblems.onWindow
            const ratio = aboveEmblems.pixelRatio
            return Qt.size(Math.round(r.width * ratio), Math.round(r.height * ratio))
        }

        // The backdrops of the steed quests under way.
        QuestEffects {}

        // Power and the town.
        Rectangle {
            id: header
            width: parent.width
            height: 118
            gradient: Gradient {
                GradientStop { position: 0; color: "#3b2b1a" }
                GradientStop { position: 1; color: "#22180f" }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 3
                color: "#c9a25a"
            }
            MarkupText {
                label: screen.stats.find("Gear")
                x: 20
                y: 12
                width: parent.width - 40
                height: 46
                color: "#ffe7a8"
                font.bold: true
            }
            Row {
                x: 18
                y: 66
                spacing: 8
                Repeater {
                    model: ["TownPower", "TownRate", "TownCrit"]
                    Rectangle {
                        id: figure
                        required property string modelData
                        width: 222
                        height: 38
                        radius: 10
                        color: "#2a1f14"
                        border.color: "#6b5330"
                        Item {
                            anchors.fill: parent
                            anchors.leftMargin: 10
                            anchors.topMargin: 6
                            clip: true
                            MarkupText {
                                label: screen.stats.find(figure.modelData)
                                width: 300
                                height: 34
                                scale: 0.74
                                transformOrigin: Item.TopLeft
                                color: "#e9d7b0"
                            }
                        }
                    }
                }
            }
        }

        // Resources, three rows of two.
        Grid {
            id: resources
            x: 18
            y: 130
            columns: 2
            rowSpacing: 7
            columnSpacing: 10
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Gold"); icon: "assets/goldicon.png"; tint: "#ffd54a" }
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Mana"); icon: "assets/manaicon.png"; tint: "#87cefa" }
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Wood"); icon: "assets/woodicon.png"; tint: "#c98a4b" }
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Herbs"); icon: "assets/herbicon.png"; tint: "#5fcf5f" }
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Ore"); icon: "assets/oreicon.png"; tint: "#c8c8c8" }
            ResourceChip { width: 337; height: 50; label: screen.stats.find("Souls"); icon: "assets/fragmentsicon.png"; tint: "#9370db" }
        }

        // The running ritual's resource.
        RitualIndicator {
            rows: ({ "Gold": Qt.rect(18, 130, 337, 50), "Wood": Qt.rect(18, 187, 337, 50),
                     "Herb": Qt.rect(365, 187, 337, 50), "Ore": Qt.rect(18, 244, 337, 50) })
        }

        // The stage: the location's creature behind the bar.
        Item {
            id: stage
            x: 0
            y: 308
            width: parent.width
            height: 348
            Rectangle {
                anchors.centerIn: parent
                width: 320
                height: 320
                radius: 160
                color: Qt.rgba(screen.barTint.r, screen.barTint.g, screen.barTint.b, 0.10)
                border.color: Qt.rgba(screen.barTint.r, screen.barTint.g, screen.barTint.b, 0.25)
                border.width: 2
            }
            TintedIcon {
                anchors.centerIn: parent
                width: 270
                height: 270
                visible: screen.background.visible
                texture: screen.background.texture
                // The location's picture in its tint, brighter than the faint backdrop the
                // tint's own opacity asks for, so it reads on the small screen.
                tint: Qt.rgba(screen.background.modulate.r, screen.background.modulate.g,
                              screen.background.modulate.b,
                              Math.min(1, screen.background.modulate.a * 3.5))
            }
            // Sparks in the colour of each roll.
            GearParticles {
                anchors.centerIn: parent
            }
            Rectangle {
                readonly property var callout: screen.stats.find("DungeonKeyCallout")
                visible: callout.visible
                x: 18
                y: 6
                width: 190
                height: 96
                radius: 14
                color: "#d91a1420"
                border.color: "#7a6338"
                border.width: 2
                MarkupText {
                    label: parent.callout
                    anchors.fill: parent
                    anchors.margins: 6
                }
            }
            GameButton {
                target: screen.canvas.find("KeyButton")
                caption: "Keys"
                x: 18
                y: 106
                width: 190
                height: 56
                fontSize: 24
                accent: "#c9a25a"
            }
            // The gathering tools, each tinted by its tier.
            Column {
                x: parent.width - 68
                y: 18
                spacing: 8
                Repeater {
                    model: ["ShovelIcon", "AxeIcon", "WandIcon", "PickaxeIcon", "VesselIcon"]
                    Rectangle {
                        required property string modelData
                        readonly property var sprite: screen.stats.find(modelData)
                        width: 50
                        height: 50
                        radius: 12
                        color: "#221b28"
                        border.color: "#4a3b52"
                        border.width: 2
                        visible: sprite.visible
                        TintedIcon {
                            anchors.centerIn: parent
                            width: 38
                            height: 38
                            texture: parent.sprite.texture
                            tint: parent.sprite.modulate
                        }
                    }
                }
            }
            // The ridden steed's badge.
            SteedIcon {
                x: 18
                y: 168
            }
            // The boss under way.
            BossStatusView {
                x: 444
                y: 4
            }
            // The monolith, once the Desert is open, and the running ritual.
            MonolithView {
                x: 120
                y: 170
            }
            RitualCallout {
                x: 120
                y: 312
            }
            GameButton {
                target: screen.canvas.find("GrindButton2")
                caption: "\u2694"
                x: 18
                y: parent.height - 90
                width: 84
                height: 84
                radius: 42
                fontSize: 40
                accent: "#e07a3c"
                face: "#4a2414"
            }
        }

        // The progress bar with the location's name.
        Item {
            id: progress
            x: 18
            y: 664
            width: parent.width - 36
            height: 64
            visible: screen.barBox.visible
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: "#120e16"
                border.color: "#c9a25a"
                border.width: 3
            }
            Rectangle {
                x: 5
                y: 5
                height: parent.height - 10
                radius: 14
                readonly property real span: screen.bar.maxValue - screen.bar.minValue
                readonly property real part: span > 0 ? Math.max(0, Math.min(1, (screen.bar.value - screen.bar.minValue) / span)) : 0
                width: part * (parent.width - 10)
                visible: part > 0
                gradient: Gradient {
                    // The location's tint mixed with gold and darkened: the caption reads on it.
                    GradientStop { position: 0; color: Qt.rgba((screen.barTint.r + 0.85) * 0.34, (screen.barTint.g + 0.64) * 0.34, (screen.barTint.b + 0.25) * 0.34, 1) }
                    GradientStop { position: 1; color: Qt.rgba((screen.barTint.r + 0.85) * 0.24, (screen.barTint.g + 0.64) * 0.24, (screen.barTint.b + 0.25) * 0.24, 1) }
                }
            }
            MarkupText {
                label: screen.bar.find("ProgressLabel")
                anchors.fill: parent
                anchors.topMargin: 14
                font.pixelSize: 30
                font.bold: true
                color: "#fff6e0"
            }
        }

        // The grind buttons.
        GameButton {
            id: grind
            target: screen.canvas.find("GrindBox/GrindButton")
            x: 18
            y: 742
            width: 440
            height: 118
            fontSize: 46
            accent: "#f0b340"
            face: "#6b3a12"
        }
        GameButton {
            readonly property color tint: target.modulate
            target: screen.canvas.find("GrindBox/AutoGrinder")
            x: 470
            y: 742
            width: 232
            height: 118
            fontSize: 26
            accent: tint
            face: Qt.rgba(tint.r * 0.3, tint.g * 0.3, tint.b * 0.3, 1)
            // Its settings, in the corner of the switch.
            Rectangle {
                readonly property var target: screen.canvas.find("GrindBox/AutoGrinderSettings")
                visible: target.visible
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: -10
                width: 46
                height: 46
                radius: 23
                color: gearArea.pressed ? "#5a4820" : "#33291a"
                border.color: "#e8c77a"
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    text: "\u2699"
                    color: "#ffe9b0"
                    font.pixelSize: 28
                }
                MouseArea {
                    id: gearArea
                    anchors.fill: parent
                    onClicked: parent.target.click()
                }
            }
        }

        // The ten gear slots, in their tier's colour.
        Grid {
            x: 18
            y: 874
            columns: 2
            rowSpacing: 5
            columnSpacing: 10
            Repeater {
                model: ["Helmet", "Chest", "Legs", "Gloves", "Boots", "Cape", "Ring", "Necklace",
                        "Sword", "Shield"]
                GearRow {
                    required property string modelData
                    equipment: screen.equipment
                    slot: modelData
                    width: 337
                    height: 50
                }
            }
        }

        ShortcutButtons {}
        CrucibleCallout {
            x: 402
            y: 292
        }
        TownNameCallout {}

        LootLogView {}
        // Over the log, which the ending raises over the grind box.
        EndingSkipButton {
            x: 18
            y: 742
            width: 440
            height: 118
            fontSize: 46
        }

        // A ritual's sigil, somewhere on the screen for a few seconds.
        RitualSigil {}

        ParkedPanel { model: screen.canvas.find("Steeds"); panel: Component { SteedsPanel {} } }
        PetViews {}
        ParkedPanel { model: screen.canvas.find("BattleArena"); panel: Component { ArenaPanel {} } }
        ParkedPanel { model: screen.canvas.find("PetDogs"); panel: Component { WanderingPanel {} } }

        ParkedPanel { model: screen.canvas.find("Settings"); panel: Component { SettingsPanel {} } }

        ParkedPanel { model: screen.canvas.find("Map"); panel: Component { MapPanel {} } }
        ParkedPanel { model: screen.canvas.find("Store"); panel: Component { StorePanel {} } }
        ParkedPanel { model: screen.canvas.find("Dungeons"); panel: Component { DungeonsPanel {} } }
        ParkedPanel { model: screen.canvas.find("Gathering"); panel: Component { GatheringPanel {} } }
        ParkedPanel { model: screen.canvas.find("Defence"); panel: Component { DefencePanel {} } }
        ParkedPanel { model: screen.canvas.find("Profile"); panel: Component { ProfilePanel {} } }
        ParkedPanel { model: screen.canvas.find("LeaderboardUI"); panel: Component { LeaderboardPanel {} } }
        ParkedPanel { model: screen.canvas.find("Bosses"); panel: Component { BossesPanel {} } }
        ParkedPanel { model: screen.canvas.find("TheWheel"); panel: Component { TheWheel {} } }
        ParkedPanel { model: screen.canvas.find("Town"); panel: Component { TownPanel {} } }
        ParkedPanel { model: screen.canvas.find("Bones"); panel: Component { BonesPanel {} } }
        ParkedPanel { model: screen.canvas.find("Charms"); panel: Component { CharmsPanel {} } }
        ParkedPanel { model: screen.canvas.find("Alchemy"); panel: Component { AlchemyPanel {} } }
        ParkedPanel { model: screen.canvas.find("Rituals"); panel: Component { RitualsPanel {} } }
        ParkedPanel { model: screen.canvas.find("Crucible"); panel: Component { CruciblePanel {} } }
        ParkedPanel { model: screen.canvas.find("Quests"); panel: Component { QuestsPanel {} } }

        ParkedPanel { model: screen.canvas.find("AutoGrinder"); panel: Component { AutoGrinderPanel {} } }

        // The side menu over the panels it slides in.
        SideMenu {}
        DevMenu {}
        WanderingDogButton {}

        // A random event over the whole screen while it waits for a choice.
        RandomEventPanel {}

        // The ascension's cut-scene over the whole screen, and the offers it reveals.
        AscensionCinematic {}
        AscensionOffers {}

        NotificationPopup {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
        }

        EasterEggClip {}
        EasterEggMusic {}
        NameEggs {}

        // A help topic over the panels and the menu, until tapped.
        HelpWindow {}

        // The time away, over the screen until closed; the save steps above everything.
        WelcomeBack {}
        UpdateWindow {}
        SaveBanner {}
        SaveBanner { path: "Canvas/Leaderfade" }

        // The start's fade-in over everything, and the frame counter above it.
        IntroCover {}
        FpsCounter {}
    }

    // Sees every press first and lets it through to what lies below.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => {
            const field = screen.Window.activeFocusItem
            if (screen.isField(field) && !field.contains(field.mapFromItem(screen, mouse.x, mouse.y)))
                screen.forceActiveFocus()
            mouse.accepted = false
        }
    }
}
