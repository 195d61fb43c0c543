pragma ComponentBehavior: Bound

import QtQuick
import Brimvale.App
import Brimvale.Engine
import "../core"

// The login screen on the 720 x 1280 canvas: the game's name, the message of the day, the
// login window with whichever of its five screens the model shows, and the overlay that
// covers the window while the server is contacted.
Item {
    id: screen
    readonly property var handler: Scenes.root
    readonly property var loginWindow: handler.find("LoginWindow")
    readonly property var overlay: handler.find("ContactingServer")
    readonly property color gold: "#e8c77a"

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
        id: title
        y: 34
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Brimvale"
        color: screen.gold
        style: Text.Raised
        styleColor: "#5a3d14"
        font.pixelSize: 92
        font.bold: true
    }
    Text {
        anchors.top: title.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Grind. Loot. Ascend."
        color: "#b9a8c9"
        font.pixelSize: 28
        font.italic: true
    }

    // The message of the day.
    Rectangle {
        readonly property var model: screen.handler.find("MoTD")
        visible: model.visible
        x: (parent.width - 653) / 2
        y: 190
        width: 653
        height: 150
        radius: 18
        color: "#1d1725"
        border.color: "#5b4d3a"
        border.width: 2
        MarkupText {
            id: motd
            label: screen.handler.find("MoTD/Label")
            anchors.fill: parent
            anchors.margins: 14
            color: "#efe6d2"
            font.pixelSize: 25
        }
        Text {
            anchors.centerIn: parent
            visible: motd.totalCharacters === 0
            text: "No news from the realm today"
            color: "#6d6278"
            font.pixelSize: 25
            font.italic: true
        }
    }

    // The login window.
    Rectangle {
        id: window
        x: (parent.width - width) / 2
        y: 360
        width: screen.loginWindow.size.width
        height: screen.loginWindow.size.height
        visible: screen.loginWindow.visible
        radius: 24
        border.color: "#7a6338"
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: "#2a2231" }
            GradientStop { position: 1; color: "#17131c" }
        }

        // The option screen.
        Item {
            anchors.fill: parent
            anchors.margins: 40
            visible: screen.handler.find("LoginWindow/SelectOption").visible

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Welcome, adventurer"
                color: screen.gold
                font.pixelSize: 40
                font.bold: true
            }
            Column {
                y: 90
                width: parent.width
                spacing: 26
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/SelectOption/LoginButton"
                    primary: true
                    width: parent.width
                    height: 104
                    fontSize: 38
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/SelectOption/RegisterButton"
                    width: parent.width
                    height: 96
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/SelectOption/RegisterButton2"
                    accent: "#6fb36a"
                    width: parent.width
                    height: 96
                }
            }
            Rectangle {
                anchors.bottom: helpCaption.top
                anchors.bottomMargin: 18
                width: parent.width
                height: 2
                color: "#3d3347"
            }
            Text {
                id: helpCaption
                anchors.bottom: helpRow.top
                anchors.bottomMargin: 14
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "New to accounts?"
                color: "#8f82a0"
                font.pixelSize: 26
            }
            Row {
                id: helpRow
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 20
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/SelectOption/MigrateSave"
                    accent: "#7f8fb8"
                    width: (parent.width - 20) / 2
                    height: 84
                    fontSize: 28
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/SelectOption/WhyAccount"
                    accent: "#7f8fb8"
                    width: (parent.width - 20) / 2
                    height: 84
                    fontSize: 28
                }
            }
        }

        // The login form.
        Item {
            anchors.fill: parent
            anchors.margins: 40
            visible: screen.handler.find("LoginWindow/Login").visible

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Sign In"
                color: screen.gold
                font.pixelSize: 44
                font.bold: true
            }
            Column {
                y: 84
                width: parent.width
                spacing: 20
                LoginField {
                    handler: screen.handler
                    path: "LoginWindow/Login/Username"
                    width: parent.width
                }
                LoginField {
                    handler: screen.handler
                    path: "LoginWindow/Login/Password"
                    width: parent.width
                }
                Row {
                    width: parent.width
                    spacing: 24
                    LoginCheck {
                        handler: screen.handler
                        path: "LoginWindow/Login/RememberDetails"
                        width: (parent.width - 24) / 2
                    }
                    LoginCheck {
                        handler: screen.handler
                        path: "LoginWindow/Login/RememberDetails2"
                        width: (parent.width - 24) / 2
                    }
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/Login/SigninButton"
                    primary: true
                    width: parent.width
                    height: 100
                    fontSize: 38
                }
                MarkupText {
                    label: screen.handler.find("LoginWindow/Login/ErrorCode")
                    width: parent.width
                    height: 150
                    color: "#d9cfe6"
                    font.pixelSize: 30
                }
            }
            LoginButton {
                handler: screen.handler
                path: "LoginWindow/Login/LoginBackButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 76
                fontSize: 28
            }
        }

        // The typed registration.
        Item {
            anchors.fill: parent
            anchors.margins: 40
            visible: screen.handler.find("LoginWindow/Register").visible

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Register"
                color: screen.gold
                font.pixelSize: 44
                font.bold: true
            }
            Column {
                y: 84
                width: parent.width
                spacing: 20
                LoginField {
                    handler: screen.handler
                    path: "LoginWindow/Register/RegisterUsername"
                    width: parent.width
                }
                LoginField {
                    handler: screen.handler
                    path: "LoginWindow/Register/RegisterPassword"
                    width: parent.width
                }
                LoginField {
                    handler: screen.handler
                    path: "LoginWindow/Register/ConfirmPassword"
                    width: parent.width
                }
                MarkupText {
                    label: screen.handler.find("LoginWindow/Register/RegisterErrorCode")
                    width: parent.width
                    height: 120
                    color: "#d9cfe6"
                    font.pixelSize: 30
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/Register/RegisterAccountButton"
                    primary: true
                    width: parent.width
                    height: 100
                    fontSize: 38
                }
            }
            LoginButton {
                handler: screen.handler
                path: "LoginWindow/Register/BackButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 76
                fontSize: 28
            }
        }

        // The generated account.
        Item {
            anchors.fill: parent
            anchors.margins: 40
            visible: screen.handler.find("LoginWindow/AutoRegister").visible

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Quick Account"
                color: screen.gold
                font.pixelSize: 44
                font.bold: true
            }
            Column {
                y: 84
                width: parent.width
                spacing: 14
                Repeater {
                    model: [["Name", "LoginWindow/AutoRegister/AutoUsername"],
                            ["Password", "LoginWindow/AutoRegister/AutoPassword"]]
                    delegate: Column {
                        id: field
                        required property var modelData
                        width: parent.width
                        spacing: 8
                        Text {
                            text: field.modelData[0]
                            textFormat: Text.PlainText
                            color: "#b9a8c9"
                            font.pixelSize: 26
                        }
                        Rectangle {
                            width: parent.width
                            height: 78
                            radius: 14
                            color: "#15111a"
                            border.color: "#6fb36a"
                            border.width: 2
                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 22
                                anchors.rightMargin: 22
                                verticalAlignment: Text.AlignVCenter
                                text: screen.handler.find(field.modelData[1]).text
                                textFormat: Text.PlainText
                                color: "#f3e9d2"
                                font.pixelSize: 32
                                font.family: "DejaVu Sans Mono"
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 20
                    LoginButton {
                        handler: screen.handler
                        path: "LoginWindow/AutoRegister/RegisterAccountButton2"
                        width: (parent.width - 20) / 2
                        height: 84
                        fontSize: 28
                    }
                    LoginButton {
                        handler: screen.handler
                        path: "LoginWindow/AutoRegister/RegisterAccountButton3"
                        width: (parent.width - 20) / 2
                        height: 84
                        fontSize: 28
                    }
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: "Note these down: you will sign in with them on other devices."
                    color: "#b9a8c9"
                    font.pixelSize: 24
                }
                MarkupText {
                    label: screen.handler.find("LoginWindow/AutoRegister/AutoRegisterErrorCode")
                    width: parent.width
                    height: 70
                    color: "#d9cfe6"
                    font.pixelSize: 28
                }
                LoginButton {
                    handler: screen.handler
                    path: "LoginWindow/AutoRegister/AutoRegisterAccount"
                    primary: true
                    accent: "#6fb36a"
                    width: parent.width
                    height: 100
                    fontSize: 38
                }
            }
            LoginButton {
                handler: screen.handler
                path: "LoginWindow/AutoRegister/BackButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 76
                fontSize: 28
            }
        }

        // The information screen: older saves, or why an account.
        Item {
            anchors.fill: parent
            anchors.margins: 40
            visible: screen.handler.find("LoginWindow/MigratingSave").visible

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.handler.find("LoginWindow/MigratingSave/Title").text
                textFormat: Text.PlainText
                color: screen.gold
                font.pixelSize: 44
                font.bold: true
            }
            MarkupText {
                label: screen.handler.find("LoginWindow/MigratingSave/Description")
                y: 84
                width: parent.width
                height: parent.height - 84 - 100
                color: "#e9dfc8"
                font.pixelSize: 30
            }
            LoginButton {
                handler: screen.handler
                path: "LoginWindow/MigratingSave/BackMigrate"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 76
                fontSize: 28
            }
        }

        // Covers the window while the server is contacted; it takes every tap meant for the
        // window below.
        Rectangle {
            id: overlayView
            anchors.fill: parent
            visible: screen.overlay.visible
            radius: window.radius
            color: "#e6100c14"
            MouseArea {
                anchors.fill: parent
            }
            // One of the ten gear icons, turned by its model a degree a frame.
            TintedIcon {
                id: gear
                readonly property var helmet: screen.handler.find("ContactingServer/serverhelmet")
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.26
                width: 170
                height: 170
                texture: helmet.texture
                tint: screen.gold
                rotation: helmet.rotation
            }
            Text {
                anchors.top: gear.bottom
                anchors.topMargin: 30
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.handler.find("ContactingServer/Label").text
                textFormat: Text.PlainText
                color: "#f3e9d2"
                font.pixelSize: 40
                font.bold: true
            }
            Column {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                LoginButton {
                    handler: screen.handler
                    path: "ContactingServer/Mismatchbutton"
                    primary: true
                    width: 360
                    height: 96
                }
                LoginButton {
                    handler: screen.handler
                    path: "ContactingServer/RetryButton"
                    primary: true
                    width: 360
                    height: 96
                }
            }
        }
    }
}
