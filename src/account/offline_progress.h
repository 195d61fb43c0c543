#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace core {
class GameManager;
}

namespace account {

// The time since a record was saved, as the welcome-back panel and the offline rewards
// count it.
struct AwayTime {
    static constexpr qint64 kCapMinutes = 1000;

    // Whole minutes since the save, cut toward zero; negative when the clock is behind.
    qint64 minutes = 0;
    QString hoursGone; // "<1", the whole hours, or "MANY"
    QString unit;      // "Hour" below an hour, "Hours" from then on

    qint64 capped() const { return std::min(minutes, kCapMinutes); }
    bool grants() const { return minutes > 0; }
    // One loot roll per 12 minutes, one token draw per hour, town yields per 5 minutes.
    qint64 lootRolls() const { return grants() ? capped() / 12 : 0; }
    qint64 tokenDraws() const { return grants() ? capped() / 60 : 0; }
    qint64 townPeriods() const { return grants() ? capped() / 5 : 0; }
};

AwayTime awayTime(qint64 savedAt, qint64 now);

// What the offline progress handed out.
struct OfflineGains {
    AwayTime away;
    qint64 gainedTokens = 0;
};

// Grants the progress of the time away to a freshly loaded state: shows the welcome-back
// panel, runs the loot rolls (quietly: no sound, vibration or particles for each), draws
// the wheel tokens and adds the town's yields, each with its loot-log line. `power` is the
// plain gear sum the yields grow with.
OfflineGains grantOfflineProgress(core::GameManager& root, qint64 savedAt, qint64 now,
                                  qint64 power);

} // namespace account
