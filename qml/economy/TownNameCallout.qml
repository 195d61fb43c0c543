import QtQuick
import Brimvale.App
import "../shell"

// The main screen's reminder while the town has no name: it leads to the town panel.
ShellButton {
    target: Scenes.root.find("Canvas/NameTownCallout")
    iconSource: "qrc:/assets/menu/town.png"
    accent: "#e8c77a"
    x: 400
    y: 300
    width: 300
    height: 70
    fontSize: 24
}
