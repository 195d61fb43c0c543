import QtQuick
import Brimvale.App
import "../shell"

// The main screen's reminder while the town has no name: it leads to the town panel. It sits
// over the top of the stage, between the dungeon's keys and the crucible's caption, both of
// which may show while the town of a new run waits for its name.
ShellButton {
    target: Scenes.root.find("Canvas/NameTownCallout")
    iconSource: "qrc:/assets/menu/town.png"
    accent: "#e8c77a"
    x: 214
    y: 300
    width: 182
    height: 70
    fontSize: 21
    iconSize: 32
}
