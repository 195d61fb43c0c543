pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import "../shell"
import Brimvale.Engine

// The profile panel: the name with the active title, the buttons that open its sections
// (titles, completion, password form), the e-mail form, the log-out, and the account-change
// dialog over it all. Parked off screen until the menu slides it in.
Item {
    id: view
    property var m: Scenes.root.find("Canvas/Profile")
    readonly property color gold: "#e8c77a"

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
        text: "Profile"
        color: view.gold
        font.pixelSize: 40
        font.bold: true
    }
    CloseButton { panel: view.m }
    ProfileButton {
        target: view.m.find("LogoutButton")
        x: 430
        y: 12
        width: 200
        height: 56
        accent: "#d97a6a"
    }

    Flickable {
        id: scroll
        x: 20
        y: 76
        width: parent.width - 40
        height: parent.height - 96
        contentHeight: content.height
        clip: true

        Column {
            id: content
            width: scroll.width
            spacing: 12

            MarkupText {
                label: view.m.find("PlayerName")
                width: parent.width
                height: 52
                color: "#fff3d6"
            }
            Grid {
                columns: 2
                spacing: 10
                ProfileButton { target: view.m.find("ChangeTitleBox/ChangeTitleButton"); width: 335 }
                ProfileButton { target: view.m.find("ShowCompletionButton"); width: 335 }
                ProfileButton { target: view.m.find("ChangeUsernameButton"); width: 335 }
                ProfileButton { target: view.m.find("ChangePasswordBox/ChangePasswordButton"); width: 335 }
            }

            TitleChooserView {
                list: view.m.find("TitleList")
                width: parent.width
            }

            // The completion section: one label and bar a row.
            Column {
                width: parent.width
                spacing: 6
                Repeater {
                    model: [["TitleLabel", "TitleProg"], ["GearLabel", "GearProg"],
                            ["TownLabel", "TownProg"], ["ToolsLabel", "ToolsProg"],
                            ["PetsLabel", "PetProg"], ["TrophyProg", "TrophyProg2"],
                            ["SteedLabel", "SteedProg"]]
                    Item {
                        id: line
                        required property var modelData
                        readonly property var caption: view.m.find(modelData[0])
                        readonly property var bar: view.m.find(modelData[1])
                        visible: bar.visible
                        width: parent.width
                        height: 48
                        Text {
                            width: 200
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: line.caption.text
                            textFormat: Text.PlainText
                            color: "#f3e9d2"
                            font.pixelSize: 26
                            font.bold: true
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 14
                        }
                        Rectangle {
                            x: 210
                            width: parent.width - 210
                            height: 38
                            y: 5
                            radius: 12
                            color: "#120e16"
                            border.color: "#7a6338"
                            border.width: 2
                            Rectangle {
                                readonly property real part: line.bar.maxValue > 0 ? Math.min(1, line.bar.value / line.bar.maxValue) : 0
                                x: 3
                                y: 3
                                height: parent.height - 6
                                width: part * (parent.width - 6)
                                visible: part > 0
                                radius: 10
                                color: "#8a6a2c"
                            }
                            Text {
                                anchors.centerIn: parent
                                text: line.bar.value + " / " + line.bar.maxValue
                                textFormat: Text.PlainText
                                color: "#fff3d6"
                                font.pixelSize: 20
                                font.bold: true
                            }
                        }
                    }
                }
            }

            // The password form, confirmed by the current password and the account's e-mail.
            Column {
                readonly property var form: view.m.find("ChangePassword")
                visible: form.visible
                width: parent.width
                spacing: 8
                ProfileField { target: parent.form.find("CurrentPassword"); width: parent.width }
                ProfileField { target: parent.form.find("NewPassword"); width: parent.width }
                ProfileField { target: parent.form.find("ConfirmNewPassword"); width: parent.width }
                ProfileField { target: parent.form.find("EnterEmail2"); width: parent.width }
                MarkupText { label: parent.form.find("PasswordError"); width: parent.width; height: 36; color: "#ffb27a" }
                ProfileButton { target: parent.form.find("SubmitNewPasswordButton"); width: parent.width }
            }

            // The e-mail form.
            Column {
                readonly property var form: view.m.find("ChangeEmail")
                visible: form.visible
                width: parent.width
                spacing: 8
                Text { text: "Change Email"; color: view.gold; font.pixelSize: 28; font.bold: true }
                ProfileField { target: parent.form.find("Password"); width: parent.width }
                ProfileField { target: parent.form.find("Password2"); width: parent.width }
                MarkupText { label: parent.form.find("EmailError"); width: parent.width; height: 36; color: "#ffb27a" }
                ProfileButton { target: parent.form.find("Button"); width: parent.width }
            }
        }
    }

    // The account-change dialog over the panel.
    Rectangle {
        id: change
        readonly property var dialog: view.m.find("ConfirmDetailChange")
        readonly property var nameSection: dialog.find("ChangeUsername")
        readonly property var passwordSection: dialog.find("ChangePassword")
        visible: dialog.visible
        anchors.fill: parent
        color: "#d80b090e"
        radius: 22
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: box
            x: 30
            y: 90
            width: parent.width - 60
            height: 600
            radius: 20
            color: "#211a28"
            border.color: view.gold
            border.width: 3
            Row {
                x: 20
                y: 20
                spacing: 12
                ProfileButton { target: change.dialog.find("UsernameButton"); width: 190 }
                ProfileButton { target: change.dialog.find("PasswordButton"); width: 190 }
                ProfileButton { target: change.dialog.find("Cancel"); width: 190; accent: "#d97a6a" }
            }
            Column {
                x: 20
                y: 100
                width: box.width - 40
                spacing: 10
                visible: change.nameSection.visible
                Text {
                    text: "Current name: " + change.nameSection.find("Label").text
                    textFormat: Text.PlainText
                    color: "#f3e9d2"
                    font.pixelSize: 26
                }
                ProfileField { target: change.nameSection.find("NewUsername"); width: parent.width }
                ProfileButton { target: change.nameSection.find("NewUsernameButton"); width: parent.width }
                MarkupText { label: change.nameSection.find("ErrorLog"); width: parent.width; height: 260; font.pixelSize: 16; color: "#f3e9d2" }
            }
            Column {
                x: 20
                y: 100
                width: box.width - 40
                spacing: 10
                visible: change.passwordSection.visible
                ProfileField { target: change.passwordSection.find("OldPassword"); width: parent.width }
                ProfileField { target: change.passwordSection.find("New Password"); width: parent.width }
                ProfileField { target: change.passwordSection.find("ConfirmNewPassword"); width: parent.width }
                ProfileButton { target: change.passwordSection.find("CheckBox"); width: 260 }
                ProfileButton { target: change.passwordSection.find("NewPasswordButton"); width: parent.width }
                MarkupText { label: change.passwordSection.find("ErrorLog"); width: parent.width; height: 200; font.pixelSize: 16; color: "#f3e9d2" }
            }
        }
    }

    // Asked when the save before a log-out did not reach the server.
    Rectangle {
        id: logoutConfirm
        readonly property var question: view.m.find("LogoutConfirm")
        visible: question.visible
        anchors.fill: parent
        color: "#d80b090e"
        radius: 22
        MouseArea { anchors.fill: parent }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 80
            height: 300
            radius: 20
            color: "#211a28"
            border.color: "#d97a6a"
            border.width: 3
            Text {
                x: 20
                y: 40
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: logoutConfirm.question.find("Label").text
                textFormat: Text.PlainText
                color: "#f3e9d2"
                font.pixelSize: 34
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 180
                spacing: 20
                ProfileButton { target: logoutConfirm.question.find("LogoutAnyway"); width: 260; accent: "#d97a6a" }
                ProfileButton { target: logoutConfirm.question.find("Stay"); width: 260 }
            }
        }
    }
}
