#pragma once
// One event on the bus: its kind, a cancel flag and a type-erased payload. Every listener of one
// dispatch sees the same object.
#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "core/events/AppEventType.h"

namespace Core::Events {

class IEventDispatcher;

namespace detail {
/// C++ types that have an "empty" value (what a reference type reads as when nothing is carried).
template <typename T>
struct IsNullable : std::is_pointer<T> {};
template <typename T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::weak_ptr<T>> : std::true_type {};
template <typename T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <>
struct IsNullable<std::nullptr_t> : std::true_type {};
}  // namespace detail

class AppEvent {
public:
    explicit AppEvent(AppEventType type) : type_(type) {}
    virtual ~AppEvent() = default;
    AppEvent(const AppEvent&) = default;
    AppEvent& operator=(const AppEvent&) = default;

    /// A new event of `type` carrying `value`.
    template <typename T>
    static AppEvent Create(AppEventType type, T value = T{}) {
        AppEvent evt(type);
        evt.value = std::move(value);
        return evt;
    }

    AppEventType Type() const { return type_; }
    void SetType(AppEventType type) { type_ = type; }

    /// A fresh event of the same kind only: not cancelled, no target, no value.
    virtual std::unique_ptr<AppEvent> Clone() const { return std::make_unique<AppEvent>(type_); }

    /// Ends the dispatch after the listener that is running now.
    void StopPropagation() { IsCancelNow = true; }

    /// The payload as T. Throws std::bad_any_cast when it holds another type, and when it is empty
    /// unless T has an empty value (pointers, smart pointers, optionals), which is then returned;
    /// for such a T a payload of nullptr reads as empty as well.
    template <typename T>
    T GetValue() const {
        if constexpr (detail::IsNullable<T>::value) {
            // A bare nullptr sent as the value is none too, as it would be for any reference type.
            if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return T{};
        }
        return std::any_cast<T>(value);
    }

    bool IsCancelNow = false;
    /// The dispatcher on whose behalf the event travels; empty on the global bus.
    IEventDispatcher* Target = nullptr;
    std::any value;

private:
    AppEventType type_;
};

}  // namespace Core::Events
