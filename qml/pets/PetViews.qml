import QtQuick
import Brimvale.App
import "../core"

// The pets' pieces of the main screen: the active pet on the stage, the quick menu at the
// right edge and the pets panel that slides in from it.
Item {
    anchors.fill: parent

    PetBounce {
        x: 126
        y: 556
        range: 380
    }
    PetQuickMenu {}
    ParkedPanel { model: Scenes.root.find("Canvas/Pets"); panel: Component { PetsPanel {} } }
}
