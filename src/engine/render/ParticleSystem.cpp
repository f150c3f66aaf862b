/*
 * Each Update runs Simulate, which ages and moves the particles, drops the expired ones and then
 * lets Advance emit the bursts that are due. Emission and playing end separately: a system that
 * has run out of bursts still counts as playing while particles remain.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
    // Also covers particles left after Stop, or emitted without Play, which still need frames to
    // finish moving.
    if (playing_ || !particles_.empty()) FrameDemand::Request();
}

void ParticleSystem::Play() {
    time_ = 0.0f;
    nextBurst_ = 0;
    playing_ = true;
    finishedEmitting_ = false;
    // Bursts due at once go out now, so a system played this frame shows in this frame's picture.
    Simulate(0.0f);
    FrameDemand::Request();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    finishedEmitting_ = true;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Only the free places are filled: with 1990 of 2000 alive, a burst of 40 becomes 10, still
    // spread round the whole circle.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Color color = Color::white();
    if (!palette.empty()) {
        color = palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))];
    }
    const float spread = burstSpread > 0 ? burstSpread : 0.0f;
    const float ox = Random::Range(-spread, spread), oy = Random::Range(-spread, spread);
    for (int i = 0; i < count; ++i) {
        // Evenly round the circle with a little jitter reads as a firework shell rather than noise.
        const float angle =
            (static_cast<float>(i) + Random::Range(0.0f, 0.6f)) * 6.2831853f / static_cast<float>(count);
        const float speed = Random::Range(startSpeedMin, startSpeedMax);
        Particle p;
        p.position = {ox, oy, 0.0f};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        p.color = color;
        p.size = Random::Range(startSizeMin, startSizeMax);
        // The floor keeps the renderer's age / lifetime from dividing by zero.
        p.lifetime = std::max(0.01f, Random::Range(startLifetimeMin, startLifetimeMax));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    const float dt = std::max(0.0f, deltaTime);
    for (Particle& p : particles_) {
        p.age += dt;
        // The drag factor stops at zero so that a long step cannot reverse the motion. A drag of
        // 0.8 over 0.1 s keeps 0.92 of the velocity.
        p.velocity = p.velocity * std::max(0.0f, 1.0f - drag * dt) + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emitting after the move means new particles start at age zero, where they were spawned.
    if (playing_ && !finishedEmitting_) Advance(dt);
    // A finished system stays playing until its last particle has gone.
    if (finishedEmitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Advance(float dt) {
    time_ += dt;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot so that loops do not drift: 2.1 s into a 2 s loop becomes 0.1 s.
            // The lower bound avoids a remainder by zero.
            time_ = std::fmod(time_, std::max(duration, 0.001f));
            nextBurst_ = 0;
        } else {
            finishedEmitting_ = true;
        }
    }
}

Bounds ParticleSystem::localBounds() const {
    if (particles_.empty()) return {};
    Bounds b(particles_.front().position, Vector3::zero());
    float biggest = 0.0f;
    for (const Particle& p : particles_) {
        b.Encapsulate(p.position);
        biggest = std::max(biggest, p.size);
    }
    // Positions alone would cut off the sprites at the rim, so the box grows by the largest size.
    b.size = b.size + Vector3(biggest, biggest, biggest);
    return b;
}

}  // namespace engine
