#pragma once
// Bursts of short-lived sprites: each particle leaves the emitter in a random direction of the
// object's xy plane, falls under gravity, slows with drag, shrinks and fades out. Enough for a
// firework: several bursts at set times, each in a colour picked from a palette. Particles live
// in the object's own space, so moving the object moves them. The ParticleSystemRenderer on the
// same object draws them (added with the system).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

class ParticleSystem : public MonoBehaviour {
public:
    struct Burst {
        /// Seconds after Play.
        float time = 0.0f;
        int count = 30;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0.1f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    // Authored settings, in the object's units and seconds.
    float duration = 2.0f;
    bool loop = false;
    bool playOnAwake = false;
    std::vector<Burst> bursts{{0.0f, 40}};
    float startSpeedMin = 2.0f;
    float startSpeedMax = 4.0f;
    float startLifetimeMin = 0.8f;
    float startLifetimeMax = 1.4f;
    float startSizeMin = 0.08f;
    float startSizeMax = 0.16f;
    /// Where a burst starts: random within this distance of the object's origin (xy).
    float burstSpread = 0.0f;
    /// Each burst takes one colour at random; empty means white.
    std::vector<Color> palette;
    Vector3 gravity{0.0f, -3.0f, 0.0f};
    /// Fraction of speed lost per second.
    float drag = 0.8f;
    int maxParticles = 2000;

    void Play();
    /// Stops emitting; particles in flight live out their time unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !finishedEmitting_; }
    /// Spawns `count` particles at once from the emitter, in one colour of the palette.
    void Emit(int count);
    /// Advances the system by `deltaTime` seconds (Update does it with the frame time).
    void Simulate(float deltaTime);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds since Play.
    float time() const { return time_; }
    /// The box around the live particles in the object's own space.
    Bounds localBounds() const;

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new ParticleSystem(*this));
    }

protected:
    void Awake() override;
    void Update() override;

private:
    /// Moves the emission clock on, sending out the bursts that fall due.
    void Advance(float dt);

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool finishedEmitting_ = false;
};

}  // namespace engine
