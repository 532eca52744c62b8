#pragma once
// A simple particle simulation: while playing it emits EmissionRate particles per second (and
// BurstCount at the start of every cycle of Duration seconds, which repeats when Loop is set);
// each particle flies from the emitter in a random direction at StartSpeed, falls with
// GravityModifier and dies after its lifetime. Positions are in the simulation space: the
// system's own transform (Local), the world, or another transform (Custom).
//
// IsPlaying() is true from Play() until Stop(), or, when the system does not loop, until its
// cycle has ended and its last particle has died. Stop() ends emission but lets live particles
// finish; Clear() removes them. Time is the frame's scaled time. PlayOnAwake plays whenever the
// component is enabled, which for a system built in code is AddComponent itself: call Stop() if
// it should wait. Emission draws from the system's own generator, seeded with one draw from the
// world's when the system wakes, so a busy effect does not eat into the game's random sequence.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Transform;

struct Particle {
    Vec3 Position{0.0f};  // in the simulation space
    Vec3 Velocity{0.0f};
    float StartLifetime = 1.0f;
    float RemainingLifetime = 1.0f;
    float StartSize = 1.0f;
    Vec4 StartColor{1.0f};
};

// Overrides for particles made by Emit(params, count); unset values come from the system.
struct EmitParams {
    std::optional<Vec3> Position;
    std::optional<Vec3> Velocity;
    std::optional<float> StartLifetime;
    std::optional<float> StartSize;
    std::optional<Vec4> StartColor;
};

enum class SimulationSpace { Local, World, Custom };

class ParticleSystem : public Component {
public:
    // --- settings ---
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float StartLifetime() const { return start_lifetime_; }
    void SetStartLifetime(float seconds) { start_lifetime_ = seconds; }
    float StartSpeed() const { return start_speed_; }
    void SetStartSpeed(float speed) { start_speed_ = speed; }
    float StartSize() const { return start_size_; }
    void SetStartSize(float size) { start_size_ = size; }
    Vec4 StartColor() const { return start_color_; }
    void SetStartColor(const Vec4& color) { start_color_ = color; }
    float GravityModifier() const { return gravity_modifier_; }
    void SetGravityModifier(float modifier) { gravity_modifier_ = modifier; }
    // Particles alive at once; emission beyond it is dropped.
    int MaxParticles() const { return max_particles_; }
    void SetMaxParticles(int count);
    float EmissionRate() const { return emission_rate_; }
    void SetEmissionRate(float per_second) { emission_rate_ = per_second; }
    int BurstCount() const { return burst_count_; }
    void SetBurstCount(int count) { burst_count_ = count; }
    // Emission starts at random points inside a sphere of this radius (0: one point).
    float ShapeRadius() const { return shape_radius_; }
    void SetShapeRadius(float radius) { shape_radius_ = radius; }
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
    SimulationSpace Space() const { return space_; }
    void SetSimulationSpace(SimulationSpace space) { space_ = space; }
    Ref<Transform> CustomSimulationSpace() const { return custom_space_; }
    void SetCustomSimulationSpace(Transform* space) { custom_space_ = space; }

    // --- playback ---
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float CycleTime() const { return time_; }

    // --- the particles ---
    const std::vector<Particle>& Particles() const { return particles_; }
    // Copies up to out.size() live particles; returns how many.
    std::size_t GetParticles(std::span<Particle> out) const;
    // Replaces the live particles (at most MaxParticles); those with no remaining life go.
    void SetParticles(std::span<const Particle> particles);
    // A particle's position in the world, and a world point in the simulation space.
    Vec3 WorldPosition(const Particle& particle) const;
    Vec3 SimulationPoint(const Vec3& world) const;

    void Awake() override;
    // While enabled the system is in the RenderRegistry.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Moves the simulation on by `delta_time` seconds (Update does this with the frame time).
    void Simulate(float delta_time);
    // Fields: the setting names above ("Duration", "Loop", "StartLifetime", "StartSpeed",
    // "StartSize", "StartColor", "GravityModifier", "MaxParticles", "EmissionRate", "BurstCount",
    // "ShapeRadius", "PlayOnAwake", "SimulationSpace" (Local, World, Custom),
    // "CustomSimulationSpace" (reference)).
    void ReadFields(FieldReader& fields) override;

private:
    void StartCycle();
    // Ends the cycles that the time so far has run through, starting the next ones.
    void EndCycles();
    void EmitOne(const EmitParams& params);
    // Particles that can still be added under MaxParticles.
    int Room() const;
    void ReserveRoom();
    // The transform particle positions are relative to; null for world space, and for a custom
    // space whose transform is gone (its positions then count as world positions).
    const Transform* SpaceTransform() const;
    // The emitter's position in the simulation space.
    Vec3 EmitterPosition() const;

    float duration_ = 5.0f;
    bool loop_ = true;
    float start_lifetime_ = 5.0f;
    float start_speed_ = 5.0f;
    float start_size_ = 1.0f;
    Vec4 start_color_{1.0f};
    float gravity_modifier_ = 0.0f;
    int max_particles_ = 1000;
    float emission_rate_ = 10.0f;
    int burst_count_ = 0;
    float shape_radius_ = 0.0f;
    bool play_on_awake_ = true;
    SimulationSpace space_ = SimulationSpace::Local;
    Ref<Transform> custom_space_;

    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emission_debt_ = 0.0f;
    std::vector<Particle> particles_;
    Random random_;
};

}  // namespace platform
