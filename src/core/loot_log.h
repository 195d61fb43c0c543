#pragma once

#include "engine/label.h"
#include "engine/rich_label.h"

namespace core {

// The one running record of the game on the main screen. Writers append a line break and
// their marked-up line, most of them only while their filter flag is 1.
class LootLog : public engine::RichLabel {
    Q_OBJECT
public:
    static constexpr int kCutAt = 150;
    static constexpr int kKeptLines = 100;

    // `tempText` is the hidden scratch element the cut works in.
    LootLog(engine::Label& tempText, QObject* parent);

    // Appends `text` (which starts with its own line break) when `filter` is 1.
    void appendIf(qint64 filter, const QString& text) {
        if (filter == 1) appendText(text);
    }

    // The cut after every loot roll: from 150 lines on, keep the first line and the last 100.
    // Text lines are counted; a wrapped line counts once.
    void TrimLog();

private:
    engine::Label& tempText_;
};

} // namespace core
