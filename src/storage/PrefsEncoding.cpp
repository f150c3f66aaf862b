#include "storage/PrefsEncoding.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace jigsaw {
namespace {

std::function<DateTime()>& ServerClock() {
    static std::function<DateTime()> clock;
    return clock;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One decimal number with optional sign and surrounding blanks, as a player-facing integer parser
// accepts it; anything else is an error.
int ParseInteger(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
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

std::optional<std::vector<int>> PrefsEncoding::GetIntList(engine::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    return ParseIntList(store.GetString(key));
}

// A fixed, culture-independent form: a text that depends on the player's language settings would
// stop parsing after they change them, and the stored time would be lost.
std::string PrefsEncoding::DateTimeText(DateTime dateTime) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(dateTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<DateTime> PrefsEncoding::ParseDateTime(const std::string& text) {
    std::tm local{};
    char tail = '\0';
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                        &local.tm_hour, &local.tm_min, &local.tm_sec, &tail);
    if (n != 6) return std::nullopt;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 60 || local.tm_year < 1 || local.tm_hour < 0 || local.tm_min < 0 ||
        local.tm_sec < 0)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;  // let the zone rules decide, as the text was written in local time
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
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
    return defaultValue ? *defaultValue : ServerNow();
}

void PrefsEncoding::SetServerClock(std::function<DateTime()> clock) { ServerClock() = std::move(clock); }

DateTime PrefsEncoding::ServerNow() {
    const auto& clock = ServerClock();
    return clock ? clock() : std::chrono::system_clock::now();
}

}  // namespace jigsaw
