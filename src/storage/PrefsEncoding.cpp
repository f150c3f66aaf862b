/*
 * Turns integer lists and date-times into plain text and back, over whichever preference store the
 * caller passes. Both setters delete the key when there is nothing to keep, so an absent key is
 * the one form of "empty". The getters differ on bad text: a malformed list throws, while a
 * malformed date-time falls back to the default or the server's clock.
 */
#include "storage/PrefsEncoding.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace jigsaw {
namespace {

bool IsSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, and a plain char above 127 may
    // be negative.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One decimal number with optional sign and surrounding blanks, as a player-facing integer parser
// accepts it; anything else is an error.
int ParseInteger(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    // std::from_chars reads a minus sign but rejects a plus.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use without reporting an error, so "12x"
    // is caught only by comparing the end. A number beyond 32 bits is caught by the error code.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
        throw std::invalid_argument("not a decimal integer: \"" + std::string(piece) + "\"");
    return value;
}

}  // namespace

std::string PrefsEncoding::IntListText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::vector<int> PrefsEncoding::ParseIntList(const std::string& text) {
    std::vector<int> numbers;
    std::string_view rest = text;
    for (;;) {
        std::size_t comma = rest.find(',');
        // Without a comma, substr takes the whole rest. An empty text or a trailing comma, as in
        // "3,1,", yields an empty piece, which throws.
        numbers.push_back(ParseInteger(rest.substr(0, comma)));
        if (comma == std::string_view::npos) return numbers;
        rest.remove_prefix(comma + 1);
    }
}

void PrefsEncoding::SetIntList(engine::PreferenceStore& store, const std::string& key,
                               const std::vector<int>& numbers) {
    if (numbers.empty()) {
        store.DeleteKey(key);
    } else {
        store.SetString(key, IntListText(numbers));
    }
}

std::optional<std::vector<int>> PrefsEncoding::GetIntList(engine::PreferenceStore& store,
                                                          const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    return ParseIntList(store.GetString(key));
}

// A fixed, culture-independent form: a text that depends on the player's language settings would
// stop parsing after they change them, and the stored time would be lost.
std::string PrefsEncoding::DateTimeText(DateTime dateTime) {
    using namespace std::chrono;
    // floor goes to the earlier day even before 1970, where truncation would give a negative time
    // of day.
    const auto day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(dateTime - day)};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

std::optional<DateTime> PrefsEncoding::ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = '\0';
    // The last %c matches only when something follows the seconds; the count is then 7 and the
    // text is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u %2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    const year_month_day date{year{y}, month{mo}, day{d}};
    // The two-digit fields let 99 through, and a date such as 2023-02-30 scans well, so ranges are
    // checked here.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime{local_days{date}} + hours{h} + minutes{mi} + seconds{s};
}

void PrefsEncoding::SetDateTime(engine::PreferenceStore& store, const std::string& key,
                                const std::optional<DateTime>& dateTime) {
    if (dateTime) {
        store.SetString(key, DateTimeText(*dateTime));
    } else {
        store.DeleteKey(key);
    }
}

DateTime PrefsEncoding::GetDateTime(engine::PreferenceStore& store, const std::string& key,
                                    const std::optional<DateTime>& defaultValue) {
    if (store.HasKey(key)) {
        if (auto parsed = ParseDateTime(store.GetString(key))) return *parsed;
    }
    if (defaultValue) return *defaultValue;
    return Foundation::TimeUtil::UnixTimeStampToDateTime(Foundation::TimeUtil::GetServerTimestamp());
}

}  // namespace jigsaw
