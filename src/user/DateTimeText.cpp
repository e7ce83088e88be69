/*
 * Writes a time point as fixed-width UTC text with milliseconds, and reads that form back. The
 * reader consumes the text from the front through two small helpers, each of which removes what it
 * accepted, then checks the ranges and the calendar date before converting. Anything finer than a
 * millisecond is lost in writing. Failure is reported as nullopt.
 */
#include "user/DateTimeText.h"

#include <charconv>
#include <cstdio>

namespace arena {

namespace {

using namespace std::chrono;

// Takes exactly the given number of digits and refuses signs and spaces. The digits are checked
// before from_chars runs, so on failure both text and out are unchanged.
bool ReadNumber(std::string_view& text, std::size_t digits, int& out) {
    if (text.size() < digits) {
        return false;
    }
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    std::from_chars(text.data(), text.data() + digits, out);
    text.remove_prefix(digits);
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::string DateTimeToText(system_clock::time_point time) {
    // Rounds down, not toward zero, which matters before 1970: 1 ms before the epoch belongs to
    // 1969-12-31 at 23:59:59.999, and truncating would give a negative clock time.
    const auto ms = floor<milliseconds>(time);
    const auto day = floor<days>(ms);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{ms - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return buffer;
}

std::optional<system_clock::time_point> DateTimeFromText(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // The calls must stay in this order, as each one continues where the last stopped; the first
    // failure ends the chain.
    if (!ReadNumber(text, 4, y) || !Expect(text, '-') || !ReadNumber(text, 2, mo) || !Expect(text, '-') ||
        !ReadNumber(text, 2, d) || !Expect(text, 'T') || !ReadNumber(text, 2, h) || !Expect(text, ':') ||
        !ReadNumber(text, 2, mi) || !Expect(text, ':') || !ReadNumber(text, 2, s)) {
        return std::nullopt;
    }
    // The fraction may be left out, but if there is a point exactly three digits must follow:
    // ".050" is 50 ms and ".5" is refused.
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        if (!ReadNumber(text, 3, ms)) {
            return std::nullopt;
        }
    }
    // The Z is optional, and text without it is read as UTC too.
    if (!text.empty() && text.front() == 'Z') {
        text.remove_prefix(1);
    }
    // Leftover text is refused, so an offset such as "+02:00" gives nullopt and is not silently
    // ignored. A leap second written as 60 is refused too.
    if (!text.empty() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Rejects dates the calendar lacks, such as 2023-02-29 or month 13.
    if (!date.ok()) {
        return std::nullopt;
    }
    // The clock counts nanoseconds in 64 bits (about 1678 to 2262): a stored date beyond that is no date this
    // game wrote, and converting it would overflow.
    constexpr auto kLastDay = duration_cast<days>(system_clock::duration::max()).count() - 1;
    const auto dayNumber = sys_days{date}.time_since_epoch().count();
    if (dayNumber > kLastDay || dayNumber < -kLastDay) {
        return std::nullopt;
    }
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

}  // namespace arena
