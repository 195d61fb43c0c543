import QtQuick

// The steeds panel alone on the main screen's backdrop, with the steed badge above it:
// the scene the screenshot tool shows for the panel.
Rectangle {
    color: "#0f0c13"

    SteedIcon {
        x: 24
        y: 64
    }
    SteedsPanel {}
}
