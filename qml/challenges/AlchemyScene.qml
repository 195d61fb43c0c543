import QtQuick

// The alchemy panel alone on the main screen's backdrop: the scene the screenshot tool shows.
Rectangle {
    color: "#0f0c13"
    AlchemyPanel {}
}
