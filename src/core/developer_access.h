#pragma once

#include <QString>

namespace core {

// Who may open the developer menu. Only a developer build names such an account; in every
// other build the access names nobody, so no player name opens the menu or its entry.
struct DeveloperAccess {
    QString name; // empty: nobody

    bool allows(const QString& username) const { return !name.isEmpty() && username == name; }

    // A developer build: the name set in BRIMVALE_DEVELOPER_NAME, else the build's default.
    // Any other build: nobody.
    static DeveloperAccess fromBuild();
};

} // namespace core
