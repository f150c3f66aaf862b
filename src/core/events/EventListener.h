#pragma once
// A bus callback as a delegate: it remembers which handler on which receiving object it calls, so
// that a callback made afresh for the same handler and object equals the registered one and can
// unregister it.
#include <any>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Core::Events {

class AppEvent;

class EventListener {
public:
    using Function = void (*)(AppEvent&);

    /// The empty callback; it equals only another empty one.
    EventListener() = default;

    /// A free (or static member) function; equal to any callback of the same function.
    EventListener(Function function)  // NOLINT(google-explicit-constructor): reads like a delegate
        : invoke_(function), kind_(&typeid(Function)), handler_(function), equals_(&SameHandler<Function>) {
        if (function == nullptr) *this = EventListener();
    }

    /// `method` called on `receiver`; equal to any callback of the same method and object.
    template <typename Object, typename Class>
    requires std::is_base_of_v<Class, Object> EventListener(Object* receiver,
                                                            void (Class::*method)(AppEvent&))
        : kind_(&typeid(method)), handler_(method), equals_(&SameHandler<decltype(method)>) {
        if (receiver == nullptr || method == nullptr) {
            Clear();
            return;
        }
        Class* self = receiver;
        invoke_ = [self, method](AppEvent& evt) { (self->*method)(evt); };
        receiver_ = Identity(receiver);
    }

    /// A lambda bound to `receiver` (may be null). Its identity is the lambda expression itself
    /// (each one has its own type) together with the receiver, so the same expression made again
    /// for the same receiver equals the first.
    template <typename Lambda>
    static EventListener Of(const void* receiver, Lambda lambda) {
        using L = std::decay_t<Lambda>;
        static_assert(std::is_class_v<L> && !IsStdFunction<L>::value,
                      "pass a lambda: its type is what tells two handlers apart");
        EventListener listener;
        listener.invoke_ = std::move(lambda);
        listener.receiver_ = receiver;
        listener.kind_ = &typeid(L);
        return listener;
    }

    bool empty() const { return kind_ == nullptr; }
    explicit operator bool() const { return !empty(); }

    void operator()(AppEvent& evt) const { invoke_(evt); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        if (a.empty() || b.empty()) return a.empty() == b.empty();
        if (a.receiver_ != b.receiver_ || *a.kind_ != *b.kind_) return false;
        return a.equals_ == nullptr || a.equals_(a.handler_, b.handler_);
    }

private:
    template <typename T>
    struct IsStdFunction : std::false_type {};
    template <typename R, typename... A>
    struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

    template <typename Handler>
    static bool SameHandler(const std::any& a, const std::any& b) {
        return std::any_cast<Handler>(a) == std::any_cast<Handler>(b);
    }

    // The same object reached through a base or a derived pointer must count as one receiver.
    template <typename Object>
    static const void* Identity(Object* receiver) {
        if constexpr (std::is_polymorphic_v<Object>) {
            return dynamic_cast<const void*>(receiver);
        } else {
            return static_cast<const void*>(receiver);
        }
    }

    void Clear() { *this = EventListener(); }

    std::function<void(AppEvent&)> invoke_;
    const void* receiver_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::any handler_;
    bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Core::Events
