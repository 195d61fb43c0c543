import QtQuick

// A view of our own whose property a user of it binds.
Item {
    property var panel
    function refresh() {}
}
