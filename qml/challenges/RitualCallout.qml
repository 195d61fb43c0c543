import QtQuick
import Brimvale.App
import Brimvale.Engine

// The ritual caption of the main screen's stats.
MarkupText {
    label: Scenes.root.find("Canvas/CharacterStats/RitualCallout")
    width: 300
    height: 34
    color: "white"
}
