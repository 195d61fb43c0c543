import QtQuick

// A text field bound to its LineEdit model: what the player types goes to the model, and
// what the game writes into the model shows here. The model says whether it is masked.
Rectangle {
    id: field
    property var handler
    property string path
    readonly property var target: handler.find(path)

    objectName: path
    visible: target.visible
    height: 78
    radius: 14
    color: "#15111a"
    border.color: input.activeFocus ? "#e8c77a" : "#5b4d3a"
    border.width: 2

    // A field that hides keeps no keyboard: the main screen takes it back.
    onVisibleChanged: if (!visible) input.focus = false

    TextInput {
        id: input
        // Tells the main screen that this item may keep the keyboard.
        readonly property bool gameField: true
        objectName: field.path + "/input"
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        verticalAlignment: TextInput.AlignVCenter
        text: field.target.text
        echoMode: field.target.secret ? TextInput.Password : TextInput.Normal
        readOnly: !field.target.editable
        color: "#f3e9d2"
        selectionColor: "#8a6a2c"
        font.pixelSize: 32
        clip: true
        onTextEdited: field.target.text = text
    }
    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === ""
        text: field.target.placeholder
        textFormat: Text.PlainText
        color: "#7d7287"
        font.pixelSize: 30
        font.italic: true
    }
}
