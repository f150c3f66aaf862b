/*
 * Plays the feedback for a placed piece: an outline glow on it and its neighbours, and a short
 * settling of its scale. Play starts both through Glow and Settle, which keep their tweens per
 * piece in running_ so that a new effect can stop the old one first. Clean-up sits in the kill
 * callbacks, which hide the glow or restore the scale and empty the slot. The tweens are targeted
 * at the piece's transform, so killing that transform's tweens ends them as well.
 */
#include "puzzle/PlacementEffect.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Tweens.h"
#include "puzzle/PieceLook.h"

namespace jigsaw {

namespace {

constexpr float kNeighbourGlow = 0.75f;  // of the piece's own peak
constexpr float kSettleTime = 0.25f;

void SetAlpha(engine::MeshRenderer& renderer, float alpha) {
    const std::shared_ptr<engine::Material> material = renderer.material();
    engine::Color c = material->color();
    c.a = alpha;
    material->SetColor(c);
}

// Opacity over the glow's life: a quick rise to the peak, then a fade that slows as it ends.
float GlowAt(float seconds, float peak, float fade) {
    // Halfway up the rise t is 0.5 and the glow stands at 0.5 * 1.5 = 0.75 of the peak; halfway
    // through the fade it is at 0.5 * 0.5 = 0.25. Both branches give the full peak where they
    // meet.
    if (seconds < PlacementEffect::kRise) {
        const float t = seconds / PlacementEffect::kRise;
        return peak * t * (2.0f - t);
    }
    // Capped at 1 because the square below would grow again beyond it.
    const float t = std::min(1.0f, (seconds - PlacementEffect::kRise) / fade);
    return peak * (1.0f - t) * (1.0f - t);
}

}  // namespace

PlacementEffect::PlacementEffect() : running_(std::make_shared<RunningMap>()) {}

void PlacementEffect::Play(engine::GameObject* piece, const std::vector<engine::GameObject*>& neighbours,
                           Strength strength) {
    Glow(piece, 0.0f, strength.glow, strength.fade);
    Settle(piece, strength.settle);
    // The delay of kRise starts the neighbours as the piece's own glow reaches its peak. With a
    // glow of 0.8 they peak at 0.6.
    for (engine::GameObject* neighbour : neighbours)
        Glow(neighbour, kRise, strength.glow * kNeighbourGlow, strength.fade);
}

void PlacementEffect::Glow(engine::GameObject* piece, float delay, float peak, float fade) {
    engine::GameObject* glow = PieceLook::Child(piece, PieceLook::kGlowName);
    auto* renderer = glow != nullptr ? glow->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr) return;
    // A glow still running from an earlier placement starts over.
    if (const auto found = running_->find(piece); found != running_->end()) Stop(found->second.glow);

    // Made transparent before it is shown, since a delayed glow is active while it waits and may
    // hold the opacity at which an earlier one was cut off. Showing it must also follow the Stop
    // above, whose kill callback hides this same child.
    SetAlpha(*renderer, 0.0f);
    glow->SetActive(true);
    const float total = kRise + fade;
    engine::WeakRef<engine::MeshRenderer> ref(renderer);
    // Weak, because the map owns the tween and the tween owns its callbacks: a shared pointer here
    // would close a cycle. It also lets a tween outlive the effect.
    std::weak_ptr<RunningMap> running = running_;
    auto tween = engine::Tweens::To<float>([] { return 0.0f; },
                                           [ref, total, peak, fade](float progress) {
                                               if (engine::MeshRenderer* r = ref.get())
                                                   SetAlpha(*r, GlowAt(progress * total, peak, fade));
                                           },
                                           1.0f, total);
    // Linear, so that progress * total is the time in seconds and GlowAt alone shapes the curve.
    tween->SetEase(engine::Ease::Linear)
        ->SetDelay(delay)
        ->SetTarget(piece->transform())
        ->OnKill([ref, running, piece] {
            if (engine::MeshRenderer* r = ref.get()) r->gameObject()->SetActive(false);
            // The piece serves only as a key here and is not dereferenced, so it may already be
            // gone.
            if (auto map = running.lock())
                if (const auto found = map->find(piece); found != map->end()) found->second.glow.reset();
        });
    (*running_)[piece].glow = tween;
}

void PlacementEffect::Settle(engine::GameObject* piece, float depth) {
    engine::Transform* t = piece->transform();
    // A settle still running ends first, so that the piece's rest scale is what it starts from.
    if (const auto found = running_->find(piece); found != running_->end()) Stop(found->second.settle);

    // If a running settle were not stopped first, a depth of 0.1 would take 1.1 for the rest scale
    // and start the next one at 1.21.
    const engine::Vector3 rest = t->localScale();
    t->SetLocalScale(rest * (1.0f + depth));
    engine::WeakRef<engine::Transform> ref(t);
    std::weak_ptr<RunningMap> running = running_;
    auto tween = engine::Tweens::To<float>([depth] { return 1.0f + depth; },
                                           [ref, rest](float factor) {
                                               if (engine::Transform* tr = ref.get())
                                                   tr->SetLocalScale(rest * factor);
                                           },
                                           1.0f, kSettleTime);
    // OutBack runs a little past the target before it returns, so the piece dips just beyond its
    // rest scale. The callback then sets the exact rest scale, even if the tween is cut short.
    tween->SetEase(engine::Ease::OutBack)->SetTarget(t)->OnKill([ref, rest, running, piece] {
        if (engine::Transform* tr = ref.get()) tr->SetLocalScale(rest);
        if (auto map = running.lock())
            if (const auto found = map->find(piece); found != map->end()) found->second.settle.reset();
    });
    (*running_)[piece].settle = tween;
}

void PlacementEffect::Stop(const std::shared_ptr<engine::Tween>& tween) {
    // Held by a copy: the kill callback resets the slot this reference may point into.
    if (const std::shared_ptr<engine::Tween> running = tween) running->Kill();
}

}  // namespace jigsaw
