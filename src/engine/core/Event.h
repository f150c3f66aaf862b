#pragma once
// A callback list: handlers added and removed at any time, called in the order they were added.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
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
        if (const auto found = byToken_.find(token); found != byToken_.end()) Drop(found->second);
    }

    template <typename T>
    void Remove(T* receiver, void (T::*method)(Args...)) {
        const auto found = byIdentity_.find(Identity::Of(receiver, method));
        if (found != byIdentity_.end()) Drop(byToken_.at(found->second.front()));
    }

    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
        byToken_.clear();
        byIdentity_.clear();
    }

    bool HasListeners() const { return !byToken_.empty(); }

    /// Calls every handler present when the call starts. A handler removed by an earlier handler
    /// of the same call is skipped; one added during the call first runs on the next Invoke.
    void Invoke(Args... args) const {
        if (byToken_.empty()) return;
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
    struct IdentityHash {
        std::size_t operator()(const Identity& id) const {
            std::size_t h = std::hash<const void*>()(id.receiver) ^ (id.methodType.hash_code() << 1);
            for (unsigned char byte : id.methodBytes) h = h * 31 + byte;
            return h;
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
        auto entry = std::make_shared<Entry>(Entry{token, std::move(handler), identity});
        if (identity) byIdentity_[*identity].push_back(token);
        byToken_.emplace(token, entry);
        entries_.push_back(std::move(entry));
        return token;
    }

    // Removal looks the entry up instead of searching the list, so that taking thousands of
    // handlers off one event (a tray of pieces going away) costs the same for each.
    void Drop(std::shared_ptr<Entry> entry) {
        entry->removed = true;
        byToken_.erase(entry->token);
        if (entry->identity) {
            const auto same = byIdentity_.find(*entry->identity);
            std::vector<Token>& tokens = same->second;
            tokens.erase(std::find(tokens.begin(), tokens.end(), entry->token));
            if (tokens.empty()) byIdentity_.erase(same);
        }
        // The list drops its removed entries once they are half of it: each removal pays a share.
        if (entries_.size() >= 16 && byToken_.size() * 2 < entries_.size())
            std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    }

    // Entries are shared so that a running Invoke keeps its snapshot alive and sees removals. The
    // list keeps the order of adding and may still hold removed entries; the maps hold live ones
    // (by identity, in the order they were added).
    std::vector<std::shared_ptr<Entry>> entries_;
    std::unordered_map<Token, std::shared_ptr<Entry>> byToken_;
    std::unordered_map<Identity, std::vector<Token>, IdentityHash> byIdentity_;
    Token lastToken_ = 0;
};

}  // namespace engine
