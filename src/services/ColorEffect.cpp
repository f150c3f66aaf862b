/*
 * Supplies the colour side of an effect: it finds the component that holds the colour and reads or
 * writes it as a Vector4, with r, g, b, a in x, y, z, w. m_effectObjType selects the component in
 * FindTarget, and CurrentValue and WriteValue cast the result back by the same value, so the three
 * switches have to agree on the type for each kind. The target is looked up anew on each call
 * rather than cached.
 */
#include "services/ColorEffect.h"

namespace jigsaw {

using engine::Color;
using engine::Vector4;

namespace {

Vector4 ToVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Color ToColor(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

// An explicit reference wins; the fallback object is searched only when the reference is unset or
// its component is gone.
template <typename T>
T* Stored(const engine::WeakRef<T>& reference, const engine::GameObject* fallback) {
    if (T* held = reference.get()) return held;
    return fallback != nullptr ? fallback->GetComponent<T>() : nullptr;
}

}  // namespace

engine::Component* ColorEffect::FindTarget() const {
    // Without a player there is no fallback object, and only the stored references can supply a
    // target.
    const engine::GameObject* owner = context != nullptr ? context->EffectObj() : nullptr;
    switch (m_effectObjType) {
        case ObjType::Graphic:
            return Stored(m_effectObjByGraphic, owner);
        case ObjType::Shadow:
            return Stored(m_effectObjByShadow, owner);
        case ObjType::MeshMat:
            return Stored(m_effectObjByMeshMat, owner);
        case ObjType::WorldText:
            return Stored(m_effectObjByWorldText, owner);
        case ObjType::Sprite:
            return Stored(m_effectObjBySprite, owner);
    }
    return nullptr;
}

void ColorEffect::PlayEffect(VeltoTransformEffect* content, bool inverted) {
    // Begin receives the player before FindTarget runs, since FindTarget looks to context for its
    // fallback object.
    Begin(content, inverted);
    engine::Component* target = FindTarget();
    // Without a colour to change the effect never starts, and a chain waiting on it waits.
    if (target == nullptr) return;
    // The object is switched on before the start event, so listeners find it active.
    target->gameObject()->SetActive(true);
    CallStartEvent();
    if (animCuveType != AnimCuveType::BezierCurve) Launch(Run());
}

Vector4 ColorEffect::SpanValue() const {
    // The change per channel from start to end: red going from 0.2 to 0.8 gives 0.6 in x.
    return ToVector(EndColor - StartColor);
}

Vector4 ColorEffect::CurrentValue() const {
    engine::Component* target = FindTarget();
    // White stands in when there is no component to read.
    if (target == nullptr) return ToVector(Color::white());
    switch (m_effectObjType) {
        case ObjType::Graphic:
            // The static_cast relies on FindTarget having chosen the component by this same
            // m_effectObjType; a new kind needs a matching case in each switch.
            return ToVector(static_cast<engine::ui::Graphic*>(target)->color());
        case ObjType::Shadow:
            return ToVector(static_cast<engine::ui::Shadow*>(target)->effectColor);
        case ObjType::MeshMat:
            return ToVector(static_cast<engine::MeshRenderer*>(target)->material()->color());
        case ObjType::WorldText:
            return ToVector(Color(static_cast<engine::TextRenderer*>(target)->style().color));
        case ObjType::Sprite:
            return ToVector(static_cast<engine::SpriteRenderer*>(target)->color());
    }
    return ToVector(Color::white());
}

void ColorEffect::WriteValue(Vector4 value) {
    engine::Component* target = FindTarget();
    // The component can disappear while an effect is running; the write is then dropped.
    if (target == nullptr) return;
    const Color color = ToColor(value);
    switch (m_effectObjType) {
        case ObjType::Graphic:
            static_cast<engine::ui::Graphic*>(target)->SetColor(color);
            break;
        case ObjType::Shadow:
            static_cast<engine::ui::Shadow*>(target)->effectColor = color;
            break;
        case ObjType::MeshMat:
            static_cast<engine::MeshRenderer*>(target)->material()->SetColor(color);
            break;
        case ObjType::WorldText:
            static_cast<engine::TextRenderer*>(target)->SetColor(engine::Color32(color));
            break;
        case ObjType::Sprite:
            static_cast<engine::SpriteRenderer*>(target)->SetColor(color);
            break;
    }
}

void ColorEffect::ToEnd() {
    // The same condition as in PlayEffect: in BezierCurve mode no colour is written here.
    if (animCuveType != AnimCuveType::BezierCurve) Apply(1);
}

}  // namespace jigsaw
