import QtQuick

// A text field of the profile bound to its LineEdit model: typing writes the model, the
// model says whether the field is masked.
Rectangle {
    id: field
    property var target

    visible: target.visible
    height: 56
    radius: 12
    color: "#15111a"
    border.color: input.activeFocus ? "#e8c77a" : "#5b4d3a"
    border.width: 2

    // A field that hides keeps no keyboard: the main screen takes it back.
    onVisibleChanged: if (!visible) input.focus = false

    TextInput {
        id: input
        // Tells the main screen that this item may keep the keyboard.
        readonly property bool gameField: true
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: TextInput.AlignVCenter
        text: field.target.text
        echoMode: field.target.secret ? TextInput.Password : TextInput.Normal
        color: "#f3e9d2"
        selectionColor: "#8a6a2c"
        font.pixelSize: 26
        clip: true
        onTextEdited: field.target.text = text
        onAccepted: field.target.submit()
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === ""
        text: field.target.placeholder
        textFormat: Text.PlainText
        color: "#7d7287"
        font.pixelSize: 24
        font.italic: true
    }
}
