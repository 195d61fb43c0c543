import QtQuick

// The welcome-back panel and the save banner on a plain backdrop: the scene the screenshot
// tool shows for them.
Rectangle {
    width: 720
    height: 1280
    color: "#0f0c13"

    WelcomeBack {}
    SaveBanner {}
}
