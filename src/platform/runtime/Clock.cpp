/*
 * Converts between dates and the parts of local time, and answers the current date from the system
 * clock unless one is held.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

LocalTime toLocalTime(Date date) {
    const std::time_t seconds = date / 1000;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Date fromLocalTime(const LocalTime& time) {
    // With -1, `mktime` works out itself whether daylight saving time applies. It also carries
    // parts that are out of range: 32 January becomes 1 February.
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - 1900,
                  .tm_isdst = -1};
    return Date{std::mktime(&parts)} * 1000;
}

Date Clock::now() const {
    using namespace std::chrono;
    return held_ ? *held_ : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(Date date) {
    // Only the first hold moves the start: after `set(1000)` and `set(4000)`, 3000 milliseconds
    // have passed.
    if (!held_) started_ = date;
    held_ = date;
}

}  // namespace platform
