#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// Milliseconds since 1970.
using Date = std::int64_t;

/// A date as the device's time zone shows it. Months and days count from 1.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime toLocalTime(Date date);
Date fromLocalTime(const LocalTime& time);

/// The wall clock.
class Clock {
public:
    Clock() : started_(now()) {}

    Date now() const;
    std::int64_t millisecondsSinceStart() const { return now() - started_; }
    /// Holds the clock at a date, until it is set again.
    void set(Date date);

private:
    std::optional<Date> held_;
    Date started_;
};

}  // namespace platform
