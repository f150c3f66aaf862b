#pragma once
// The values of a preference store in memory: named bools, integers, floats and texts, with their
// JSON text form.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsTable {
public:
    using Value = std::variant<bool, std::int32_t, float, std::string>;

    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    bool empty() const { return values_.empty(); }

    /// The value under `key` when it holds a T; a key of another kind answers nullopt, as an absent
    /// one does.
    template <typename T>
    std::optional<T> Get(const std::string& key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }
    /// Stores `value` under `key`, replacing a value of any kind.
    void Set(const std::string& key, Value value) { values_[key] = std::move(value); }

    /// Compact JSON with one object per kind ("bool", "int", "float", "string"), keys sorted, so
    /// the file is stable and can be read by eye. A float that is not finite is written as null
    /// and reads back as NaN.
    std::string ToJsonText() const;
    /// What Read made of a text: the values that could be read, and what was wrong with the rest.
    struct ReadResult;
    /// Reads key by key: a value of the wrong kind or out of range, or an unknown section, is left
    /// out and named in `damage`; so is a key given twice (the first is kept) or a NUL byte.
    static ReadResult Read(std::string_view text);
    /// The table of a text made by ToJsonText, or nullopt when anything in it is wrong (a value of
    /// the wrong kind, an unknown section, a number out of range, a key twice).
    static std::optional<PrefsTable> FromJsonText(std::string_view text);

private:
    std::map<std::string, Value> values_;
};

struct PrefsTable::ReadResult {
    /// nullopt when the text is not a JSON object at all.
    std::optional<PrefsTable> table;
    /// Empty when every value was read.
    std::string damage;
};

}  // namespace engine
