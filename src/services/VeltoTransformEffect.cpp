/*
 * Merges the enabled effects of the five typed lists into one sorted chain and runs it group by
 * group. PlayEffect builds m_mainLine, raises the opening callbacks and starts the first group. A
 * group hangs a continuation on one of its effects; when that effect ends, the next group starts
 * or AftorPlaying closes the chain and may loop. index points past the current group and nowIndex
 * holds its positions, so both are set before its effects start. Forward groups start together,
 * inverted ones staggered.
 */
#include "services/VeltoTransformEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "services/ColorEffect.h"
#include "services/MoveEffect.h"
#include "services/RotationEffect.h"
#include "services/ScaleEffect.h"
#include "services/WaitEffect.h"

namespace jigsaw {

using engine::Time;

namespace {

// Null entries stay null, so a copied list keeps the positions of the original.
template <typename T>
std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& effects) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(effects.size());
    for (const auto& effect : effects) {
        copies.push_back(effect ? std::static_pointer_cast<T>(effect->Copy()) : nullptr);
    }
    return copies;
}

}  // namespace

VeltoTransformEffect::~VeltoTransformEffect() = default;

// Play state is not carried over: m_mainLine holds raw pointers to the original's effects, so the
// copy starts idle and builds its own chain when played.
VeltoTransformEffect::VeltoTransformEffect(const VeltoTransformEffect& other)
    : MonoBehaviour(other),
      m_effectObj(other.m_effectObj),
      m_playOnFirstFrame(other.m_playOnFirstFrame),
      m_playWhenEnabled(other.m_playWhenEnabled),
      loop(other.loop),
      effectElement(other.effectElement),
      m_scaleEffects(CopyAll(other.m_scaleEffects)),
      m_moveEffects(CopyAll(other.m_moveEffects)),
      m_rotationEffects(CopyAll(other.m_rotationEffects)),
      m_waitEffects(CopyAll(other.m_waitEffects)),
      m_colorEffects(CopyAll(other.m_colorEffects)),
      ins_beforePlayingTheEffectEvent(other.ins_beforePlayingTheEffectEvent),
      ins_afterPlayingTheEffectEvent(other.ins_afterPlayingTheEffectEvent),
      Inverted(other.Inverted),
      InvertedByAutoPlay(other.InvertedByAutoPlay),
      invertedABEvent_(other.invertedABEvent_),
      pause_(other.pause_) {}

template <typename Fn>
void VeltoTransformEffect::ForEachEffect(Fn fn) const {
    for (const auto& e : m_scaleEffects) fn(e.get());
    for (const auto& e : m_moveEffects) fn(e.get());
    for (const auto& e : m_rotationEffects) fn(e.get());
    for (const auto& e : m_waitEffects) fn(e.get());
    for (const auto& e : m_colorEffects) fn(e.get());
}

void VeltoTransformEffect::OnCloned(const engine::CloneMap& map) {
    m_effectObj = map.Map(m_effectObj);
    ForEachEffect([&map](Effect* effect) {
        if (effect != nullptr) effect->OnCloned(map);
    });
}

void VeltoTransformEffect::Start() {
    started_ = true;
    if (m_playOnFirstFrame) PlayEffect(InvertedByAutoPlay);
}

void VeltoTransformEffect::OnEnable() {
    if (m_playWhenEnabled) PlayEffect(InvertedByAutoPlay);
}

void VeltoTransformEffect::OnDisable() {
    // The routines end with the component's life; the chain's state follows them.
    Stop();
}

// All bits of hasEnum must be present: with value 5 (Move and Scale), Scale gives 5 & 4 = 4,
// included; Rotation gives 5 & 2 = 0, left out.
bool VeltoTransformEffect::HasEnum(EffectElement value, EffectElement hasEnum) {
    const int v = static_cast<int>(value);
    const int flag = static_cast<int>(hasEnum);
    if (v == -1) return true;
    return flag != 0 && (v & flag) == flag;
}

// Stores raw pointers, so the typed lists must keep their effects alive while the chain is in use;
// null entries are left out.
void VeltoTransformEffect::BuildMainLine(bool positive) {
    m_mainLine.clear();
    const auto take = [this](EffectElement kind, const auto& effects) {
        if (!HasEnum(effectElement, kind)) return;
        for (const auto& effect : effects) {
            if (effect) m_mainLine.push_back(effect.get());
        }
    };
    take(EffectElement::Scale, m_scaleEffects);
    take(EffectElement::Move, m_moveEffects);
    take(EffectElement::Rotation, m_rotationEffects);
    take(EffectElement::Wait, m_waitEffects);
    take(EffectElement::Color, m_colorEffects);
    // Stable: effects sharing an id keep the kinds' order.
    std::stable_sort(m_mainLine.begin(), m_mainLine.end(), [positive](const Effect* a, const Effect* b) {
        return positive ? a->ID() < b->ID() : a->ID() > b->ID();
    });
    nowIndex.clear();
}

bool VeltoTransformEffect::HasRepeatID() {
    // Rebuilt in the direction of a play under way, so that index keeps its meaning. Sorting puts
    // equal ids side by side, which makes comparing neighbours enough.
    BuildMainLine(!(isplaying && Inverted));
    for (std::size_t i = 1; i < m_mainLine.size(); ++i) {
        if (m_mainLine[i - 1]->ID() == m_mainLine[i]->ID()) return true;
    }
    return false;
}

void VeltoTransformEffect::PlayEffect(bool inverted) {
    if (isplaying) return;
    Inverted = inverted;
    BuildMainLine(!inverted);
    // Set before the callbacks, so that a PlayEffect call made from one is ignored.
    isplaying = true;
    index = 0;
    playFrame_ = Time::frameCount();
    if (!inverted) {
        if (ins_beforePlayingTheEffectEvent) beforePlayingEvent.Invoke();
        PlayNormalEffect();
        return;
    }
    if (invertedABEvent_) {
        if (ins_beforePlayingTheEffectEvent) beforePlayingEvent.Invoke();
    } else if (ins_afterPlayingTheEffectEvent) {
        aftorPlayingEvent.Invoke();
    }
    PlayInvertedEffect();
}

// index must already be past the group, because whether more follows is fixed here, not when the
// effect ends. Clearing first drops the continuation of an earlier play. The weak reference and
// the isplaying test make a late call harmless once the player is gone or stopped.
void VeltoTransformEffect::Continue(Effect& effect, bool inverted) {
    effect.nextEffectEvent.Clear();
    const bool more = index < static_cast<int>(m_mainLine.size());
    engine::WeakRef<VeltoTransformEffect> self(this);
    effect.nextEffectEvent.Add([self, more, inverted] {
        VeltoTransformEffect* player = self.get();
        if (player == nullptr || !player->isplaying) return;
        if (!more) {
            player->AftorPlaying();
        } else if (inverted) {
            player->PlayInvertedEffect();
        } else {
            player->PlayNormalEffect();
        }
    });
}

// A group is the effect at index plus the flagged ones right behind it: flags no, yes, no give {0,
// 1}, then {2}. The chain moves on when the group's first effect ends, whatever the others'
// lengths.
void VeltoTransformEffect::PlayNormalEffect() {
    const int count = static_cast<int>(m_mainLine.size());
    if (index >= count) return;
    std::vector<int> group{index};
    for (int i = index + 1; i < count && m_mainLine[i]->PlayAtSameTimeAsBeforeAnim; ++i) group.push_back(i);
    nowIndex = group;
    index += static_cast<int>(group.size());
    // The continuation is in place before anything starts, so that an effect of no length, which
    // ends inside its own start, still carries the chain on.
    Continue(*m_mainLine[group.front()], false);
    // Resolved to pointers first: an effect that ends inside its own start can carry the chain on,
    // and a loop may then rebuild m_mainLine during these starts.
    const std::vector<Effect*> members = [&] {
        std::vector<Effect*> list;
        for (int i : group) list.push_back(m_mainLine[i]);
        return list;
    }();
    for (Effect* effect : members) effect->PlayEffect(this, false);
}

// Reversed, followers come before the effect they start with, so a group runs through the first
// unflagged one. Forward A, B (with A), C becomes C, B, A: groups {0} and {1, 2}.
void VeltoTransformEffect::PlayInvertedEffect() {
    const int count = static_cast<int>(m_mainLine.size());
    if (index >= count) return;
    std::vector<int> group;
    int i = index;
    while (i < count && m_mainLine[i]->PlayAtSameTimeAsBeforeAnim) group.push_back(i++);
    if (i < count) group.push_back(i);
    index += static_cast<int>(group.size());
    StartRoutine(WaitDeltaT(std::move(group)));
}

// Starts the longest effect first and the others later by the difference in length: lengths 1.0,
// 0.6 and 0.5 start at 0, 0.4 and 0.5 seconds.
engine::Routine VeltoTransformEffect::WaitDeltaT(std::vector<int> group) {
    nowIndex = group;
    // A paused game has no frame time to measure by: the fixed step stands in.
    const float frame = Time::deltaTime() > 0 ? Time::deltaTime() : Time::fixedStep();
    struct Timed {
        Effect* effect;
        float time;
    };
    std::vector<Timed> members;
    for (int i : group) {
        Effect* effect = m_mainLine[i];
        // Timed as it is about to run: backwards.
        effect->SetInverted(true);
        members.push_back({effect, effect->GetTime(frame)});
    }
    std::stable_sort(members.begin(), members.end(),
                     [](const Timed& a, const Timed& b) { return a.time > b.time; });
    // The continuation goes on before the starts, for the same reason as forwards.
    Effect* last = m_mainLine[index - 1];
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (k > 0) {
            // Counted in frame time, the way the effects count theirs, so that they end in one frame.
            const float gap = members[k - 1].time - members[k].time;
            float waited = 0;
            // Half a frame of tolerance keeps rounding from costing an extra frame: at 0.1 a
            // frame, a gap of 0.4 takes four steps even if the sum falls slightly short.
            while (waited + frame * 0.5f < gap) {
                co_await engine::NextFrame();
                waited += Time::deltaTime();
            }
        }
        // Attached only at the final start, so this continuation cannot move the chain on while
        // members still wait.
        if (k + 1 == members.size()) Continue(*last, true);
        members[k].effect->PlayEffect(this, true);
    }
}

void VeltoTransformEffect::AftorPlaying() {
    if (!Inverted || invertedABEvent_) {
        if (ins_afterPlayingTheEffectEvent) aftorPlayingEvent.Invoke();
    } else if (ins_beforePlayingTheEffectEvent) {
        beforePlayingEvent.Invoke();
    }
    isplaying = false;
    index = 0;
    if (loop == LoopType::None) return;
    // Ping_Pang flips the direction just played; Loop returns to InvertedByAutoPlay, even after a
    // play started the other way.
    const bool next = loop == LoopType::Ping_Pang ? !Inverted : InvertedByAutoPlay;
    if (Time::frameCount() != playFrame_) {
        PlayEffect(next);
        return;
    }
    // The whole chain took no time: again from the next frame rather than by calling itself.
    engine::WeakRef<VeltoTransformEffect> self(this);
    // Parameters instead of captures: the temporary closure is gone before the routine resumes,
    // while parameters are copied into the routine's own frame.
    StartRoutine([](engine::WeakRef<VeltoTransformEffect> player, bool direction) -> engine::Routine {
        co_await engine::NextFrame();
        if (VeltoTransformEffect* p = player.get()) p->PlayEffect(direction);
    }(self, next));
}

// Also cancels a staggered start still waiting and a loop due next frame, both being routines of
// this component.
void VeltoTransformEffect::Stop() {
    StopAllRoutines();
    isplaying = false;
    index = 0;
}

// Routines stop first, so none writes over the end states. nowIndex also covers inverted members
// still waiting to start.
void VeltoTransformEffect::StopAndToEnd() {
    if (!isplaying) return;
    StopAllRoutines();
    for (int i : nowIndex) {
        if (i >= 0 && i < static_cast<int>(m_mainLine.size())) m_mainLine[i]->ToEnd();
    }
    isplaying = false;
    index = 0;
}

void VeltoTransformEffect::Log(int i, const char* when) {
    if (i == -1 || i < 0 || i >= static_cast<int>(m_mainLine.size())) {
        engine::Debug::Log(std::string(" - ") + when);
        return;
    }
    const Effect* effect = m_mainLine[i];
    engine::Debug::Log(std::to_string(effect->ID()) + " - " + effect->Name() + " - " + when);
}

void VeltoTransformEffect::_________Before(int i) {
    Log(i, "Before");
}

void VeltoTransformEffect::_________After(int i) {
    Log(i, "After");
}

}  // namespace jigsaw
