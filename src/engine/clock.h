#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

namespace engine {

// Wall-clock time for the rules that outlive the program (boss spawns, time away).
class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds: what saves, time away and the calendar count in.
    virtual qint64 unixTime() const = 0;
    // Seconds with their fraction, for a countdown that must end when it says it does
    // (a boss spawn), not up to a second later. Its whole part is unixTime().
    virtual double unixTimeFine() const = 0;
    // The local calendar date and time.
    virtual QDateTime localDateTime() const = 0;
    QDate localDate() const { return localDateTime().date(); }
};

class SystemClock : public Clock {
public:
    qint64 unixTime() const override { return QDateTime::currentSecsSinceEpoch(); }
    double unixTimeFine() const override {
        return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    }
    QDateTime localDateTime() const override { return QDateTime::currentDateTime(); }
};

// A clock that moves only when told to (tests, benchmarks). It keeps milliseconds, so a
// test can stand between two whole seconds. The local date is the UTC date of the set
// time, so tests do not depend on the machine's zone.
class ManualClock : public Clock {
public:
    explicit ManualClock(qint64 unixTime = 1767225600) : ms_(unixTime * 1000) {}
    qint64 unixTime() const override { return ms_ / 1000 - (ms_ % 1000 < 0 ? 1 : 0); }
    double unixTimeFine() const override { return double(ms_) / 1000.0; }
    QDateTime localDateTime() const override {
        return QDateTime::fromSecsSinceEpoch(unixTime(), QTimeZone::utc());
    }
    void set(qint64 unixTime) { ms_ = unixTime * 1000; }
    void advance(qint64 seconds) { ms_ += seconds * 1000; }
    void advanceMs(qint64 ms) { ms_ += ms; }

private:
    qint64 ms_;
};

} // namespace engine
