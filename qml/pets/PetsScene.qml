import QtQuick

// The pets panel as the menu opens it, with the active pet pacing below: the scene the
// screenshot tool shows for the pets.
Rectangle {
    color: "#0f0c13"

    PetsPanel {}
    PetBounce {
        x: 110
        y: 1110
        range: 420
    }
}
