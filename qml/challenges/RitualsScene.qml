import QtQuick
import Brimvale.App
import Brimvale.Engine

// The rituals panel on the main screen's backdrop with a sigil showing and the ritual
// caption above: the scene the screenshot tool shows.
Rectangle {
    color: "#0f0c13"
    MarkupText {
        label: Scenes.root.find("Canvas/CharacterStats/RitualCallout")
        x: 24
        y: 120
        width: 400
        height: 40
        color: "white"
    }
    RitualsPanel {}
    RitualSigil {}
}
