import QtQuick

// A main-screen button bound to its Button model. The player's press goes through click(),
// which the model ignores while the button is disabled or hidden.
Rectangle {
    id: button
    property var target
    property color accent: "#d9a441"
    property color face: "#3a2d1c"
    property int fontSize: 30
    property string caption: target.text

    visible: target.visible
    radius: 18
    opacity: target.disabled ? 0.55 : 1
    border.color: target.disabled ? "#5a5060" : Qt.lighter(accent, 1.2)
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0; color: area.pressed && !button.target.disabled ? Qt.darker(button.accent, 1.4) : Qt.lighter(button.face, 1.35) }
        GradientStop { position: 1; color: area.pressed && !button.target.disabled ? Qt.darker(button.accent, 2.2) : button.face }
    }

    Text {
        anchors.fill: parent
        anchors.margins: 6
        text: button.caption
        textFormat: Text.PlainText
        color: button.target.disabled ? "#b9adbf" : "#fff3d6"
        style: Text.Raised
        styleColor: "#40000000"
        font.pixelSize: button.fontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.target.click()
    }
}
