#pragma once
// Plays an authored chain of small animations on a scene node: moves (straight or along a Bezier
// spline), turns, scalings, waits and colour changes. Effects run in the order of their ids; one
// marked to start with the one before it forms a group with it. The chain plays forwards or
// backwards ("inverted", timed so that a group's members end together), once, looping or bouncing,
// can be paused, and raises callback lists around the chain and around each effect. Every effect
// runs as a routine of this component, so stopping its routines stops them all.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Routine.h"

namespace jigsaw {

class MoveEffect;
class RotationEffect;
class ScaleEffect;
class WaitEffect;
class ColorEffect;

class VeltoTransformEffect : public engine::MonoBehaviour {
public:
    enum class LoopType { None = 0, Loop = 1, Ping_Pang = 2 };
    /// A bit set of effect kinds.
    enum class EffectElement : int {
        Everything = -1,
        None = 0,
        Move = 1,
        Rotation = 2,
        Scale = 4,
        Wait = 8,
        Color = 16,
    };
    enum class AnimCuveType { AnimCurve = 0, SyncAnimCurve = 1, BezierCurve = 2 };
    /// One effect of the chain; the five kinds derive from it.
    class Effect;

    VeltoTransformEffect() = default;
    ~VeltoTransformEffect() override;

    /// Default target of effects that have none.
    engine::WeakRef<engine::GameObject> m_effectObj;
    engine::GameObject* EffectObj() const { return m_effectObj.get(); }
    void SetEffectObj(engine::GameObject* target) { m_effectObj = target; }
    bool m_playOnFirstFrame = false;
    bool PlayOnFirstFrame() const { return m_playOnFirstFrame; }
    bool m_playWhenEnabled = false;
    bool PlayWhenEnabled() const { return m_playWhenEnabled; }
    LoopType loop = LoopType::None;
    /// Which kinds of effect take part.
    EffectElement effectElement = EffectElement::Everything;

    std::vector<std::shared_ptr<ScaleEffect>> m_scaleEffects;
    std::vector<std::shared_ptr<MoveEffect>> m_moveEffects;
    std::vector<std::shared_ptr<RotationEffect>> m_rotationEffects;
    std::vector<std::shared_ptr<WaitEffect>> m_waitEffects;
    std::vector<std::shared_ptr<ColorEffect>> m_colorEffects;

    /// In inverted play, raise the before-list at the start and the after-list at the end instead
    /// of swapping them.
    bool InvertedABEvent() const { return invertedABEvent_; }
    void SetInvertedABEvent(bool value) { invertedABEvent_ = value; }
    /// Whether the chain's two callback lists are raised at all.
    bool ins_beforePlayingTheEffectEvent = true;
    bool ins_afterPlayingTheEffectEvent = true;
    engine::Event<> beforePlayingEvent;
    engine::Event<> aftorPlayingEvent;

    /// A chain is running.
    bool isplaying = false;
    bool IsPlaying() const { return isplaying; }
    /// Direction of the current or last play.
    bool Inverted = true;
    /// Direction of automatic starts and of Loop.
    bool InvertedByAutoPlay = false;
    /// While set, running effects hold still.
    bool Pause() const { return pause_; }
    void SetPause(bool value) { pause_ = value; }

    /// The chain, built at each play.
    std::vector<Effect*> m_mainLine;
    /// Next position in m_mainLine.
    int index = 0;
    /// Positions of the effects of the current group.
    std::vector<int> nowIndex;

    /// Plays the chain forwards or inverted; ignored while a chain plays.
    void PlayEffect(bool inverted);
    /// Stops every effect where it is.
    void Stop();
    /// Stops and puts the current group's effects in their end states.
    void StopAndToEnd();
    /// Whether two neighbours of the chain share an id.
    bool HasRepeatID();
    /// Whether `value` includes `hasEnum` (-1 includes everything, 0 nothing).
    static bool HasEnum(EffectElement value, EffectElement hasEnum);

    /// Debugging aids for callback lists: log the effect at chain position `i` (-1: the chain).
    void _________Before(int i);
    void _________After(int i);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::unique_ptr<engine::Component>(new VeltoTransformEffect(*this));
    }

protected:
    /// Copies every effect (their callback lists start empty).
    VeltoTransformEffect(const VeltoTransformEffect& other);
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildMainLine(bool positive);
    void PlayNormalEffect();
    void PlayInvertedEffect();
    engine::Routine WaitDeltaT(std::vector<int> group);
    void AftorPlaying();
    /// Where the chain goes once `effect` ends: the next group, or the chain's end.
    void Continue(Effect& effect, bool inverted);
    void Log(int i, const char* when);
    template <typename Fn>
    void ForEachEffect(Fn fn) const;

    bool invertedABEvent_ = false;
    bool pause_ = false;
    bool started_ = false;
    // The frame the chain was last played in: a chain that ends in the frame it began (every
    // effect of length 0) loops from the next frame, not by calling itself forever.
    std::int64_t playFrame_ = -1;
};

inline VeltoTransformEffect::EffectElement operator|(VeltoTransformEffect::EffectElement a,
                                                     VeltoTransformEffect::EffectElement b) {
    return static_cast<VeltoTransformEffect::EffectElement>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace jigsaw
