/*
 * Converts between local wall-clock time points in milliseconds and calendar parts, parses
 * "YYYY-MM-DD hh:mm:ss" text, formats times of day, and reads the computer's local time. The
 * parser, both formatters and SystemClock::now all go through toParts or fromParts.
 */
#include "Clock.h"

#include <cstdio>
#include <ctime>

namespace brelvox {

using namespace std::chrono;

DateTimeParts toParts(LocalTime t) {
    // floor rounds toward the past, so even before 1970 the time of day from here is between zero
    // and just under a day.
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    DateTimeParts p;
    p.year = static_cast<int>(ymd.year());
    p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    p.hour = static_cast<int>(hms.hours().count());
    p.minute = static_cast<int>(hms.minutes().count());
    p.second = static_cast<int>(hms.seconds().count());
    p.millisecond = static_cast<int>(hms.subseconds().count());
    return p;
}

LocalTime fromParts(const DateTimeParts& p) {
    const local_days day{year{p.year} / month{static_cast<unsigned>(p.month)} /
                         std::chrono::day{static_cast<unsigned>(p.day)}};
    // Summed in milliseconds (64 bits everywhere): minutes since 1970 do not
    // fit the 32-bit long that std::chrono::minutes has on some targets.
    const milliseconds sinceMidnight =
        hours{p.hour} + minutes{p.minute} + seconds{p.second} + milliseconds{p.millisecond};
    return time_point_cast<milliseconds>(day) + sinceMidnight;
}

std::optional<LocalTime> parseDateTime(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    const std::string copy(text);
    // A seventh conversion would mean text after the seconds, so only exactly six is accepted.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6)
        return std::nullopt;
    const year_month_day ymd{year{y} / month{static_cast<unsigned>(mo)} /
                             day{static_cast<unsigned>(d)}};
    // ok() rejects a month of 13 or a 30th of February. Times are checked here because fromParts
    // would silently carry 25:00 into the next day.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return fromParts({y, mo, d, h, mi, s, 0});
}

std::string formatHhNnSs(LocalTime t) {
    const auto p = toParts(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buf;
}

std::string formatHhNn(LocalTime t) {
    const auto p = toParts(t);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", p.hour, p.minute);
    return buf;
}

LocalTime SystemClock::now() const {
    const auto sys = time_point_cast<milliseconds>(system_clock::now());
    const std::time_t secs = system_clock::to_time_t(sys);
    std::tm tm{};
    // The C library gives the local broken-down time only to whole seconds.
    localtime_r(&secs, &tm);
    // The milliseconds come from the remainder of the epoch count. It is negative before 1970,
    // hence the clamp to 0 below.
    const auto ms = static_cast<int>((sys.time_since_epoch() % seconds{1}).count());
    return fromParts({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                      tm.tm_sec, ms < 0 ? 0 : ms});
}

} // namespace brelvox
