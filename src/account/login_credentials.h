#pragma once

#include "account/data_folder.h"

#include <QString>
#include <optional>

namespace account {

// The remembered login, "Credentials.json" in the per-user data folder: the name and the
// player token of the last sign-in made with the remember box ticked, never the password.
struct RememberedLogin {
    static inline const QString kFileName = QStringLiteral("Credentials.json");

    QString Username;
    QString PlayerToken;

    // The remembered login, or nothing when there is none or the file cannot be read as one.
    // A file of an earlier version holds the password in clear: its token is taken from
    // that password and the file is rewritten at once without it.
    static std::optional<RememberedLogin> read(const DataFolder& folder);
    // Replaces the whole file; only the owner may read or write it. False when it could not
    // be written.
    bool write(const DataFolder& folder) const;
};

} // namespace account
