/*
 * Holds a span as a count of milliseconds and converts it both ways: the from functions scale a
 * count into milliseconds, the total functions express the whole span in one unit, and the
 * short-named ones split it into parts as a clock shows them.
 */
#pragma once

#include <cmath>

#include "platform/runtime/Clock.h"

/// A length of time, in whole milliseconds. It may be negative.
class TimeSpan {
public:
    static constexpr double MILLISECONDS_IN_SECOND = 1000;
    static constexpr double MILLISECONDS_IN_MINUTE = 60000;
    static constexpr double MILLISECONDS_IN_HOUR = 3600000;
    static constexpr double MILLISECONDS_IN_DAY = 86400000;

    // floor rounds toward minus infinity, so -0.5 becomes -1.
    explicit TimeSpan(double milliseconds) : totalMilliseconds_(std::floor(milliseconds)) {}

    static TimeSpan fromDates(platform::Date start, platform::Date end) {
        return TimeSpan(static_cast<double>(end) - static_cast<double>(start));
    }
    static TimeSpan fromMilliseconds(double count) { return TimeSpan(count); }
    static TimeSpan fromSeconds(double count) { return TimeSpan(count * MILLISECONDS_IN_SECOND); }
    static TimeSpan fromMinutes(double count) { return TimeSpan(count * MILLISECONDS_IN_MINUTE); }
    static TimeSpan fromHours(double count) { return TimeSpan(count * MILLISECONDS_IN_HOUR); }
    static TimeSpan fromDays(double count) { return TimeSpan(count * MILLISECONDS_IN_DAY); }

    double totalMilliseconds() const { return totalMilliseconds_; }
    double totalSeconds() const { return totalMilliseconds_ / MILLISECONDS_IN_SECOND; }
    double totalMinutes() const { return totalMilliseconds_ / MILLISECONDS_IN_MINUTE; }
    double totalHours() const { return totalMilliseconds_ / MILLISECONDS_IN_HOUR; }
    double totalDays() const { return totalMilliseconds_ / MILLISECONDS_IN_DAY; }

    // Each part drops the larger units: 93784005 milliseconds give 1 day, 2 hours, 3 minutes, 4
    // seconds and 5 milliseconds. trunc and fmod keep the sign, so -90 minutes give -1 hour and
    // -30 minutes.
    double days() const { return std::trunc(totalDays()); }
    double hours() const { return std::fmod(std::trunc(totalHours()), 24); }
    double minutes() const { return std::fmod(std::trunc(totalMinutes()), 60); }
    double seconds() const { return std::fmod(std::trunc(totalSeconds()), 60); }
    double milliseconds() const { return std::fmod(totalMilliseconds_, 1000); }

    // The span is whole already, so the cast drops no fraction.
    platform::Date add(platform::Date date) const { return date + static_cast<platform::Date>(totalMilliseconds_); }

private:
    double totalMilliseconds_;
};
