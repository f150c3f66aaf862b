/*
 * Drives the effect kinds through one shared run. A subclass calls Begin first, since Launch needs
 * the player stored there, then fires the start event and launches Run or RunWait. On each
 * unpaused frame Run advances dur, turns it into progress, and Apply blends the subclass's start
 * and span into a value that WriteValue puts on the target. When dur passes m_Time, the end event
 * fires and the routine finishes.
 */
#include "services/TransformEffect.h"

#include "engine/time/Time.h"

namespace jigsaw {

using engine::Vector4;
using Effect = VeltoTransformEffect::Effect;

// The callback lists are not copied: their handlers belong to the original's owners.
Effect::Effect(const Effect& other)
    : m_ID(other.m_ID),
      m_Name(other.m_Name),
      m_effectObjType(other.m_effectObjType),
      m_effectObjByGraphic(other.m_effectObjByGraphic),
      m_effectObjByShadow(other.m_effectObjByShadow),
      m_effectObjByMeshMat(other.m_effectObjByMeshMat),
      m_effectObjByWorldText(other.m_effectObjByWorldText),
      m_effectObjBySprite(other.m_effectObjBySprite),
      m_effectObj(other.m_effectObj),
      inverted_(other.inverted_) {
    // The player and dur are left out: Begin sets the one and a run resets the other.
    vecType = other.vecType;
    ins_StartTran = other.ins_StartTran;
    ins_EndTran = other.ins_EndTran;
    StartVec = other.StartVec;
    EndVec = other.EndVec;
    StartColor = other.StartColor;
    EndColor = other.EndColor;
    isUseSpeed = other.isUseSpeed;
    m_Time = other.m_Time;
    m_SpeedAnimCurve = other.m_SpeedAnimCurve;
    animCuveType = other.animCuveType;
    bezierSpline = other.bezierSpline;
    ctrlX = other.ctrlX;
    ctrlY = other.ctrlY;
    ctrlZ = other.ctrlZ;
    ctrlW = other.ctrlW;
    AnimCurveForX = other.AnimCurveForX;
    AnimCurveForY = other.AnimCurveForY;
    AnimCurveForZ = other.AnimCurveForZ;
    AnimCurveForW = other.AnimCurveForW;
    PlayAtSameTimeAsBeforeAnim = other.PlayAtSameTimeAsBeforeAnim;
    InvertedABEvent = other.InvertedABEvent;
    ins_beforePlayingTheEffectEvent = other.ins_beforePlayingTheEffectEvent;
    ins_afterPlayingTheEffectEvent = other.ins_afterPlayingTheEffectEvent;
}

// The copied references still point at the original's objects; without this mapping a cloned
// effect would animate those.
void Effect::OnCloned(const engine::CloneMap& map) {
    m_effectObjByGraphic = map.Map(m_effectObjByGraphic);
    m_effectObjByShadow = map.Map(m_effectObjByShadow);
    m_effectObjByMeshMat = map.Map(m_effectObjByMeshMat);
    m_effectObjByWorldText = map.Map(m_effectObjByWorldText);
    m_effectObjBySprite = map.Map(m_effectObjBySprite);
    m_effectObj = map.Map(m_effectObj);
    ins_StartTran = map.Map(ins_StartTran);
    ins_EndTran = map.Map(ins_EndTran);
    bezierSpline = map.Map(bezierSpline);
}

// The player's target is only a fallback, and once taken it is kept for later plays while it
// lives.
void Effect::Begin(VeltoTransformEffect* content, bool inverted) {
    context = content;
    if (!m_effectObj && content != nullptr) m_effectObj = content->EffectObj();
    inverted_ = inverted;
}

float Effect::Progress(float elapsed) const {
    const float p = m_Time != 0 ? elapsed / m_Time : 1.0f;
    return inverted_ ? 1 - p : p;
}

// The speed curve scales the frame's time: a value of 0.5 advances the run at half pace. It is
// read at the directed progress, so an inverted run reads it from the far end.
float Effect::Step(float elapsed, float deltaTime) const {
    return isUseSpeed ? deltaTime * m_SpeedAnimCurve.Evaluate(Progress(elapsed)) : deltaTime;
}

// Simulates Run at a fixed frame time and answers the playing time, or -1 for a run that would
// never end. The bound is inclusive as in Run: time 1 in frames of 0.25 without a speed curve
// takes five steps, giving 1.25.
float Effect::GetTime(float deltaTime) {
    int frames = 0;
    float d = 0;
    while (d <= m_Time && m_Time != 0) {
        const float step = Step(d, deltaTime);
        // A step that no longer moves time on (the speed curve at or near 0) never ends the run.
        if (step <= 0 || d + step == d) return -1;
        d += step;
        ++frames;
    }
    return static_cast<float>(frames) * deltaTime;
}

// A backwards run swaps the two events, so the "after" one opens it and the "before" one closes
// it, unless InvertedABEvent keeps the forward order.
void Effect::CallStartEvent() {
    if (!inverted_ || InvertedABEvent) {
        if (ins_beforePlayingTheEffectEvent) beforePlayingTheEffectEvent.Invoke();
    } else if (ins_afterPlayingTheEffectEvent) {
        afterPlayingTheEffectEvent.Invoke();
    }
}

void Effect::CallEndEvent() {
    if (!inverted_ || InvertedABEvent) {
        if (ins_afterPlayingTheEffectEvent) afterPlayingTheEffectEvent.Invoke();
    } else if (ins_beforePlayingTheEffectEvent) {
        beforePlayingTheEffectEvent.Invoke();
    }
    // Fires in both directions, after the effect's own event.
    nextEffectEvent.Invoke();
}

Vector4 Effect::CalculationVector(Vector4 start, Vector4 span, float p, Vector4 current, int axes) const {
    if (animCuveType == AnimCuveType::BezierCurve) return axes == 4 ? Vector4(1, 1, 1, 1) : Vector4();
    if (animCuveType == AnimCuveType::SyncAnimCurve) {
        const float k = AnimCurveForX.Evaluate(p);
        // The X curve drives all axes together and the ctrl flags are ignored: start 2, span 4 and
        // a curve value of 0.5 give 4.
        Vector4 value = start + span * k;
        if (axes < 4) value.w = current.w;
        return value;
    }
    const bool driven[4] = {ctrlX, ctrlY, ctrlZ, ctrlW};
    const engine::AnimationCurve* curves[4] = {&AnimCurveForX, &AnimCurveForY, &AnimCurveForZ,
                                               &AnimCurveForW};
    // Starting from the current value leaves axes that are not driven as they are on the target.
    Vector4 value = current;
    for (int axis = 0; axis < axes; ++axis) {
        if (driven[axis]) value[axis] = start[axis] + span[axis] * curves[axis]->Evaluate(p);
    }
    return value;
}

void Effect::ShowTarget() {
    if (engine::GameObject* target = m_effectObj.get()) target->SetActive(true);
}

// Start, span and current value are fetched again on every call, so nothing computed for an
// earlier frame is reused.
void Effect::Apply(float p) {
    WriteValue(CalculationVector(StartValue(), SpanValue(), p, CurrentValue(), Axes()));
}

// Without a player no routine starts, so no end event follows either.
void Effect::Launch(engine::Routine routine) {
    if (context != nullptr) context->StartRoutine(std::move(routine));
}

engine::Routine Effect::Run() {
    dur = 0;
    for (;;) {
        // Checked before the step, so the end event comes one frame after the last value was
        // written. A zero time ends here without writing one.
        if (dur > m_Time || m_Time == 0) {
            CallEndEvent();
            co_return;
        }
        if (context == nullptr || !context->Pause()) {
            dur += Step(dur, engine::Time::deltaTime());
            Apply(Progress(dur));
        }
        co_await engine::NextFrame();
    }
}

// Counts plain frame time, ignoring the speed curve, and writes no value. A wait of 0.5 in frames
// of 0.25 reaches 0.75 on the third frame and ends on the fourth.
engine::Routine Effect::RunWait() {
    dur = 0;
    for (;;) {
        if (dur > m_Time || m_Time == 0) {
            CallEndEvent();
            co_return;
        }
        if (context == nullptr || !context->Pause()) dur += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace jigsaw
