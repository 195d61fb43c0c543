#pragma once

#include "account/data_folder.h"
#include "engine/node.h"

namespace account {

// The easter-egg value file "BrimvaleEasterEgg.save" in the per-user data folder, behind
// "SnorgShellHandler". Nothing in play saves or loads it.
class SnorgShellHandler : public engine::Node {
    Q_OBJECT
public:
    static inline const QString Save_PathShell = QStringLiteral("BrimvaleEasterEgg.save");

    SnorgShellHandler(DataFolder folder, QObject* parent);

    // Replaces the file with the five values, in order, each with its type.
    bool save() const;
    // Reads the five values back when the file exists and holds all five.
    void LoadData();

    qint64 AssignedTime = 0;
    qint64 AssignedResource = 0;
    qint64 AssignedValue = 0;
    qint64 HasHint = 0;
    qint64 Shell = 0;
    qint64 Loading = 0;

private:
    DataFolder folder_;
};

} // namespace account
