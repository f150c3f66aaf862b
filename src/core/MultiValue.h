#pragma once
// Immutable tuples of one to five values, for events that carry several values at once.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Core {

template <typename... Ts>
class MultiValue {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "a MultiValue holds one to five values");

public:
    explicit MultiValue(Ts... values) : values_(std::move(values)...) {}

    /// The only member of a one-value tuple.
    const auto& v() const requires(sizeof...(Ts) == 1) { return std::get<0>(values_); }
    const auto& v1() const requires(sizeof...(Ts) >= 2) { return std::get<0>(values_); }
    const auto& v2() const requires(sizeof...(Ts) >= 2) { return std::get<1>(values_); }
    const auto& v3() const requires(sizeof...(Ts) >= 3) { return std::get<2>(values_); }
    const auto& v4() const requires(sizeof...(Ts) >= 4) { return std::get<3>(values_); }
    const auto& v5() const requires(sizeof...(Ts) >= 5) { return std::get<4>(values_); }

    /// Member `index` (0 is the first) as a type-erased value; throws std::out_of_range outside
    /// 0 … size − 1.
    std::any Item(std::int32_t index) const {
        if (index < 0 || index >= static_cast<std::int32_t>(sizeof...(Ts))) {
            throw std::out_of_range("MultiValue index " + std::to_string(index) + " outside 0.." +
                                    std::to_string(sizeof...(Ts) - 1));
        }
        return ItemAt(static_cast<std::size_t>(index), std::index_sequence_for<Ts...>{});
    }
    std::any operator[](std::int32_t index) const { return Item(index); }

private:
    template <std::size_t... I>
    std::any ItemAt(std::size_t index, std::index_sequence<I...>) const {
        std::array<std::any (*)(const std::tuple<Ts...>&), sizeof...(Ts)> readers{
            [](const std::tuple<Ts...>& t) { return std::any(std::get<I>(t)); }...};
        return readers[index](values_);
    }

    std::tuple<Ts...> values_;
};

/// Builds a tuple of the matching size: MultiValue<>::Create(3, 2.5) is a MultiValue<int, double>.
template <>
class MultiValue<> {
public:
    template <typename... Args>
    static MultiValue<std::decay_t<Args>...> Create(Args&&... values) {
        return MultiValue<std::decay_t<Args>...>(std::forward<Args>(values)...);
    }
};

}  // namespace Core
