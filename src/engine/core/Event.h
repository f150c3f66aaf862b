#pragma once
// A callback list: handlers added and removed at any time, called in the order they were added.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    /// Identifies one added handler for removal.
    using Token = std::size_t;
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; the token removes exactly this handler later.
    Token Add(Handler handler) { return AddEntry(std::move(handler), std::nullopt); }

    /// Adds a member function of `receiver`. A second Add of the same pair adds it again; Remove of
    /// the pair (made afresh, as a delegate would be) removes the earliest one.
    template <typename T>
    Token Add(T* receiver, void (T::*method)(Args...)) {
        return AddEntry([receiver, method](Args... args) { (receiver->*method)(args...); },
                        Identity::Of(receiver, method));
    }

    void Remove(Token token) {
        EraseFirst([token](const Entry& e) { return e.token == token; });
    }

    template <typename T>
    void Remove(T* receiver, void (T::*method)(Args...)) {
        Identity wanted = Identity::Of(receiver, method);
        EraseFirst([&wanted](const Entry& e) { return e.identity && *e.identity == wanted; });
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    bool HasListeners() const { return !entries_.empty(); }

    /// Calls every handler present when the call starts. A handler removed by an earlier handler
    /// of the same call is skipped; one added during the call first runs on the next Invoke.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!e->removed) e->handler(args...);
        }
    }

private:
    // A receiver and member function pointer compared by value, so a freshly made pair matches.
    struct Identity {
        const void* receiver;
        std::type_index methodType;
        std::array<unsigned char, 32> methodBytes;

        template <typename T, typename M>
        static Identity Of(T* receiver, M method) {
            static_assert(sizeof(M) <= sizeof(methodBytes));
            Identity id{receiver, std::type_index(typeid(M)), {}};
            std::memcpy(id.methodBytes.data(), &method, sizeof(M));
            return id;
        }
        bool operator==(const Identity& other) const {
            return receiver == other.receiver && methodType == other.methodType &&
                   methodBytes == other.methodBytes;
        }
    };

    struct Entry {
        Token token;
        Handler handler;
        std::optional<Identity> identity;
        bool removed = false;
    };

    Token AddEntry(Handler handler, std::optional<Identity> identity) {
        Token token = ++lastToken_;
        entries_.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), identity}));
        return token;
    }

    template <typename Match>
    void EraseFirst(Match match) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (match(**it)) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    // Entries are shared so that a running Invoke keeps its snapshot alive and sees removals.
    std::vector<std::shared_ptr<Entry>> entries_;
    Token lastToken_ = 0;
};

}  // namespace engine
