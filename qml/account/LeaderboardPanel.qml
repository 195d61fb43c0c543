pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../core"
import "../shell"
import Brimvale.Engine

// The leaderboard panel: ten rows of the board with their medal and mark banners and the
// ascension stars, the search and own-row buttons and the page buttons. Parked off screen
// until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/LeaderboardUI")
    readonly property var board: m.find("TempLeaderboard")

    x: m.position.x
    y: m.position.y
    width: 720
    // Ends above the collapsed loot log, whose top line lies at 1155.
    height: 970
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

    // Presses on the panel stop here.
    EatInputs {
        panel: view.m
    }
    Text {
        x: 24
        y: 14
        text: "Leaderboard"
        color: "#e8c77a"
        font.pixelSize: 40
        font.bold: true
    }
    CloseButton { panel: view.m }

    Column {
        x: 16
        y: 78
        spacing: 6
        Repeater {
            model: 10
            Rectangle {
                id: row
                required property int index
                readonly property var group: view.board.find("LB" + (index + 1))
                readonly property var medal: index === 0 ? group.find("GoldBanner")
                                           : index === 1 ? group.find("SilverBanner")
                                           : index === 2 ? group.find("BronzeBanner") : null
                readonly property bool medalShown: medal !== null && medal.visible
                width: 688
                height: 68
                radius: 14
                color: group.find("CyanBanner").visible ? "#1f4a52"
                     : group.find("GreenBanner").visible ? "#1f4a2a"
                     : "#221c29"
                border.width: medalShown ? 3 : 1
                border.color: !medalShown ? "#4a3b52"
                            : index === 0 ? "#f2c94c" : index === 1 ? "#c9ccd6" : "#cd8a4b"
                Rectangle {
                    visible: row.medalShown
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 50
                    radius: 7
                    color: row.border.color
                }
                // A long name with its title shrinks rather than wrap the score out of the row.
                FittedMarkup {
                    label: row.group.find("PlayerInfo")
                    x: 30
                    y: 4
                    width: 502
                    height: 60
                    font.pixelSize: 22
                    color: "#f3e9d2"
                }
                MarkupText {
                    label: row.group.find("Ascensions")
                    x: 540
                    y: 10
                    width: 136
                    height: 50
                    font.pixelSize: 24
                    color: "#e8c77a"
                }
            }
        }
    }

    Row {
        x: 16
        y: 824
        spacing: 10
        ProfileField { target: view.m.find("FindUser"); width: 380 }
        ProfileButton { target: view.m.find("FindMe"); width: 140 }
        ProfileButton { target: view.m.find("FindMe2"); width: 148 }
    }
    Row {
        x: 16
        y: 900
        spacing: 10
        ProfileButton { target: view.m.find("PrevButton2"); width: 164 }
        ProfileButton { target: view.m.find("PrevButton"); width: 164 }
        ProfileButton { target: view.m.find("NextButton"); width: 164 }
        ProfileButton { target: view.m.find("NextButton2"); width: 166 }
    }
}
