#pragma once
// One effect of a VeltoTransformEffect chain: its place in the chain, its target, the values it
// runs between, its length and curves, and its callback lists. The kinds (move, rotation, scale,
// wait, colour) say how an effect starts and what it writes; the per-frame run is shared here.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "services/BezierSpline.h"
#include "services/VeltoTransformEffect.h"

namespace jigsaw {

class VeltoTransformEffect::Effect {
public:
    enum class VecType { Vec = 0, Tran = 1 };
    /// The kind of colour target.
    enum class ObjType { Graphic = 0, Shadow = 1, MeshMat = 2, WorldText = 3, Sprite = 4 };
    using AnimCuveType = VeltoTransformEffect::AnimCuveType;

    virtual ~Effect() = default;

    /// Order in the chain (ascending forwards).
    int m_ID = 0;
    int ID() const { return m_ID; }
    std::string m_Name;
    const std::string& Name() const { return m_Name; }
    /// The player running this effect.
    VeltoTransformEffect* context = nullptr;

    ObjType m_effectObjType = ObjType::Graphic;
    // Colour targets, one per kind; when empty, found on the player's target.
    engine::WeakRef<engine::ui::Graphic> m_effectObjByGraphic;
    engine::WeakRef<engine::ui::Shadow> m_effectObjByShadow;
    engine::WeakRef<engine::MeshRenderer> m_effectObjByMeshMat;
    engine::WeakRef<engine::TextRenderer> m_effectObjByWorldText;
    engine::WeakRef<engine::SpriteRenderer> m_effectObjBySprite;

    /// The target; the player's when empty.
    engine::WeakRef<engine::GameObject> m_effectObj;
    engine::GameObject* EffectObj() const { return m_effectObj.get(); }
    bool Inverted() const { return inverted_; }
    void SetInverted(bool value) { inverted_ = value; }

    VecType vecType = VecType::Vec;
    /// Reference nodes whose difference is the span of a Tran effect.
    engine::WeakRef<engine::Transform> ins_StartTran;
    engine::WeakRef<engine::Transform> ins_EndTran;
    engine::Vector3 StartVec;
    engine::Vector3 EndVec;
    engine::Color StartColor = engine::Color::white();
    engine::Color EndColor = engine::Color::white();

    /// Advance time through the speed curve.
    bool isUseSpeed = false;
    /// Elapsed effect time.
    float dur = 0;
    /// Length in seconds.
    float m_Time = 1;
    /// Speed factor over progress (1 throughout unless authored).
    engine::AnimationCurve m_SpeedAnimCurve = engine::AnimationCurve::Constant(0, 1, 1);
    AnimCuveType animCuveType = AnimCuveType::AnimCurve;
    /// The path of a Bezier move.
    engine::WeakRef<BezierSpline> bezierSpline;
    /// Which axes (colour: r, g, b, a) are driven.
    bool ctrlX = true, ctrlY = true, ctrlZ = true, ctrlW = true;
    /// Value curves per axis, progress 0..1 to share of the span; X alone for SyncAnimCurve.
    engine::AnimationCurve AnimCurveForX = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve AnimCurveForY = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve AnimCurveForZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve AnimCurveForW = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Start together with the previous effect of the chain.
    bool PlayAtSameTimeAsBeforeAnim = false;
    /// In inverted play, keep the before-list at the start and the after-list at the end.
    bool InvertedABEvent = false;
    bool ins_beforePlayingTheEffectEvent = true;
    bool ins_afterPlayingTheEffectEvent = true;
    engine::Event<> beforePlayingTheEffectEvent;
    engine::Event<> afterPlayingTheEffectEvent;
    /// The continuation of the chain, raised when the effect ends.
    engine::Event<> nextEffectEvent;

    /// Starts the effect for `content` in the given direction.
    virtual void PlayEffect(VeltoTransformEffect* content, bool inverted) = 0;
    /// How long a run takes when every frame lasts `deltaTime`: whole frames times `deltaTime`;
    /// -1 when the speed curve stops it for good.
    virtual float GetTime(float deltaTime);
    virtual void CallStartEvent();
    virtual void CallEndEvent();
    /// Puts the target in the effect's end state at once.
    virtual void ToEnd() = 0;

    /// A copy with empty callback lists, its references mapped by `map` later.
    virtual std::shared_ptr<Effect> Copy() const = 0;
    void OnCloned(const engine::CloneMap& map);

protected:
    Effect() = default;
    Effect(const Effect& other);
    Effect& operator=(const Effect&) = delete;

    /// The part every kind's start shares: remember the player, take its target when none is
    /// set, and take the direction.
    void Begin(VeltoTransformEffect* content, bool inverted);
    /// Progress 0..1 of elapsed time `elapsed`, reversed when inverted.
    float Progress(float elapsed) const;
    /// This frame's step of elapsed time at `elapsed`.
    virtual float Step(float elapsed, float deltaTime) const;
    /// start + span x curve(p) per driven axis (the rest from `current`); zero for the Bezier kind
    /// (`colour`: white). `axes` is 3 for vectors, 4 for colours.
    engine::Vector4 CalculationVector(engine::Vector4 start, engine::Vector4 span, float p,
                                      engine::Vector4 current, int axes) const;
    void ShowTarget();

    // The per-frame run of the value kinds: start, span, present value and how to write it.
    virtual engine::Vector4 StartValue() const { return {}; }
    virtual engine::Vector4 SpanValue() const { return {}; }
    virtual engine::Vector4 CurrentValue() const { return {}; }
    virtual void WriteValue(engine::Vector4) {}
    virtual int Axes() const { return 3; }
    /// Writes the state at progress `p` (the value kinds through CalculationVector).
    virtual void Apply(float p);
    /// Steps every frame until the time is up, then ends; holds while the player is paused.
    engine::Routine Run();
    /// As Run, stepping the time only.
    engine::Routine RunWait();
    /// Starts `routine` as the player's.
    void Launch(engine::Routine routine);
    /// The span of a vector kind: EndVec - StartVec, or for Tran what `read` gives of the end node
    /// minus the start node (zero while one is missing).
    template <typename Read>
    engine::Vector4 NodeSpan(Read read) const {
        engine::Vector3 span = EndVec - StartVec;
        if (vecType == VecType::Tran) {
            const engine::Transform* from = ins_StartTran.get();
            const engine::Transform* to = ins_EndTran.get();
            span = from != nullptr && to != nullptr ? read(*to) - read(*from) : engine::Vector3::zero();
        }
        return {span.x, span.y, span.z, 0};
    }
    /// What `read` gives of the target's transform, or `absent` without a target.
    template <typename Read>
    engine::Vector4 TargetValue(Read read, engine::Vector3 absent) const {
        const engine::GameObject* target = m_effectObj.get();
        const engine::Vector3 at = target != nullptr ? read(*target->transform()) : absent;
        return {at.x, at.y, at.z, 0};
    }

private:
    bool inverted_ = false;
};

}  // namespace jigsaw
