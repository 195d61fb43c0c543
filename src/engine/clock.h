#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

namespace engine {

// Wall-clock time for the rules that outlive the program (boss spawns, time away).
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 unixTime() const = 0;
    // The local calendar date and time.
    virtual QDateTime localDateTime() const = 0;
    QDate localDate() const { return localDateTime().date(); }
};

class SystemClock : public Clock {
public:
    qint64 unixTime() const override { return QDateTime::currentSecsSinceEpoch(); }
    QDateTime localDateTime() const override { return QDateTime::currentDateTime(); }
};

// A clock that moves only when told to (tests, benchmarks). The local date is the UTC
// date of the set time, so tests do not depend on the machine's zone.
class ManualClock : public Clock {
public:
    explicit ManualClock(qint64 unixTime = 1767225600) : now_(unixTime) {}
    qint64 unixTime() const override { return now_; }
    QDateTime localDateTime() const override {
        return QDateTime::fromSecsSinceEpoch(now_, QTimeZone::utc());
    }
    void set(qint64 unixTime) { now_ = unixTime; }
    void advance(qint64 seconds) { now_ += seconds; }

private:
    qint64 now_;
};

} // namespace engine
