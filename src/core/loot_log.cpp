#include "core/loot_log.h"

namespace core {

LootLog::LootLog(engine::Label& tempText, QObject* parent)
    : engine::RichLabel(QStringLiteral("LootLog"), parent), tempText_(tempText) {
    setText(QStringLiteral("[center][color=silver]Loot Log[/color][/center]"));
    setSize({720, 125});
    setScrollFollowing(true);
}

void LootLog::TrimLog() {
    const int lines = lineCount();
    if (lines < kCutAt) return;
    tempText_.setText(text());
    QString temp = tempText_.text();
    // Line 1 starts after the first break; line N - 100 after the (N - 100)th.
    const qsizetype secondLine = temp.indexOf(u'\n') + 1;
    qsizetype keptFrom = -1;
    for (int breaks = 0; breaks < lines - kKeptLines; ++breaks) {
        keptFrom = temp.indexOf(u'\n', keptFrom + 1);
        if (keptFrom < 0) return; // no such line: try again at the next roll
    }
    temp.remove(secondLine, keptFrom + 1 - secondLine);
    tempText_.setText(temp);
    setText(tempText_.text());
}

} // namespace core
