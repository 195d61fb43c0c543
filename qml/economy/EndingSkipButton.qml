import QtQuick
import Brimvale.App
import "../core"
import Brimvale.Engine

// The ending's skip, in the grind box in place of the grind buttons.
GameButton {
    target: Scenes.root.find("Canvas/GrindBox/SkipEndingButton")
    accent: "#b0c4de"
    face: "#2a2238"
}
