import QtQuick

// The map and the store panels and the side menu over a plain backdrop: the scene the
// screenshot tool shows for the shell.
Rectangle {
    color: "#0f0c13"

    Text {
        x: 24
        y: 110
        width: 672
        text: "Brimvale"
        color: "#2e2838"
        font.pixelSize: 96
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    MapPanel {}
    StorePanel {}
    DungeonsPanel {}
    SideMenu {}
}
