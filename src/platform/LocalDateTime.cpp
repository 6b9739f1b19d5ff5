/*
 * Checks, reads, writes and calculates with calendar dates and times that carry no time zone.
 * Arithmetic goes through one count of seconds since 1970-01-01: ToSeconds leads into it and
 * CivilFromDays back out. Each day counts as 86400 seconds, so clock changes play no part.
 */
#include <cstdio>

#include "platform/Services.h"

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January 1970 belongs to 1969.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4 and doe 135080: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out first, so the last day of an era, 146096, gives year 399 and not
    // 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int64_t ToSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
           t.hour * 3600LL + t.minute * 60LL + t.second;
}
}  // namespace

bool IsValidLocalDateTime(const LocalDateTime& t) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be in range before it indexes kDays.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
    const int days = kDays[t.month - 1] + (t.month == 2 && IsLeap(t.year) ? 1 : 0);
    return t.day >= 1 && t.day <= days && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59;
}

std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return ToSeconds(to) - ToSeconds(from);
}

LocalDateTime AddSeconds(const LocalDateTime& t, std::int64_t seconds) {
    std::int64_t total = ToSeconds(t) + seconds;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // Division rounds towards zero, so times before 1970 need a step back: a total of -1 becomes
    // day -1 and 86399 seconds, 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime r;
    CivilFromDays(days, r.year, r.month, r.day);
    r.hour = static_cast<int>(rest / 3600);
    r.minute = static_cast<int>(rest % 3600 / 60);
    r.second = static_cast<int>(rest % 60);
    return r;
}

std::optional<LocalDateTime> ParseLocalDateTime(const std::string& text) {
    LocalDateTime t;
    char sep = 0;
    int consumed = 0;
    // The widths are upper limits, so "2024-1-5 7:05:00" is read too. %n is not among the 7 fields
    // counted; it tells where reading stopped, and anything left after the seconds is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                    &t.second, &consumed) != 7 ||
        (sep != 'T' && sep != ' ') || static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    if (!IsValidLocalDateTime(t)) return std::nullopt;
    return t;
}

std::string FormatLocalDateTime(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}
