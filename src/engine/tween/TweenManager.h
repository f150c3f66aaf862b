#pragma once
// Owns the running tweens and advances them once per frame: scaled tweens by the frame's scaled time,
// real-time tweens by unscaled time. Tweens may be made, killed and completed from inside callbacks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Tween;

class TweenManager {
public:
    /// The manager the frame loop advances and every `Tweens` factory registers with.
    static TweenManager& Main();

    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a tween in; it first moves in the next Update.
    void Add(std::shared_ptr<Tween> tween);
    /// One frame. Tweens added during it (by callbacks) first move in the next frame.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Kills every tween (nested ones included) aimed at `target`; answers how many. nullptr kills none.
    int Kill(const void* target, bool complete = false);
    /// Kills every tween; answers how many.
    int KillAll(bool complete = false);
    /// Whether the next Update has anything to do: a tween that plays (in its delay or running), or
    /// a killed one still to be let go.
    bool HasWork() const;
    /// Tweens alive at the top level (nested tweens count as part of their sequence).
    int ActiveCount() const;

private:
    friend class Tween;

    void DropFinished();
    // The index by target holds every tween of this manager that has a target, nested ones too,
    // from the moment it is added (or aimed) until the manager lets go of its top-level tween.
    void Index(Tween& tween);
    void Unindex(Tween& tween);
    // Unindexes `tween` and everything nested in it, and forgets that this manager holds them.
    void Forget(Tween& tween);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::unordered_map<const void*, std::vector<Tween*>> byTarget_;
    std::uint64_t added_ = 0;
    bool updating_ = false;
};

}  // namespace engine
