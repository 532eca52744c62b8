#pragma once
// A particle effect on a UI canvas: a trail behind a moving finger, a burst on a tap. While it
// emits it leaves particles where it stands, EmissionRate a second and one more every
// EmissionDistance canvas units it moves, so a moving effect draws a trail that does not thin
// out when it moves fast. Particles stay where they were left (in the world: screen pixels on an
// overlay canvas), drift at StartSpeed in a random direction, shrink or grow to EndSizeScale of
// their size and fade out over their lifetime; they are drawn as discs in the graphic's colour.
// Sizes and speeds are canvas units, taken at the object's scale when a particle is made.
//
// Stop() ends emission and lets the live particles finish; Clear() removes them; Emit(count)
// makes particles at once, emitting or not. Time is the frame's scaled time.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct UiParticle {
    Vec2 Position{0.0f};  // world units: screen pixels on an overlay canvas
    Vec2 Velocity{0.0f};
    float Size = 1.0f;  // world units
    float StartLifetime = 1.0f;
    float RemainingLifetime = 1.0f;
};

class UiParticleSystem : public Graphic {
public:
    // --- settings ---
    float StartLifetime() const { return start_lifetime_; }
    void SetStartLifetime(float seconds) { start_lifetime_ = seconds; }
    float StartSize() const { return start_size_; }
    void SetStartSize(float size) { start_size_ = size; }
    float EndSizeScale() const { return end_size_scale_; }
    void SetEndSizeScale(float scale) { end_size_scale_ = scale; }
    float StartSpeed() const { return start_speed_; }
    void SetStartSpeed(float speed) { start_speed_ = speed; }
    float EmissionRate() const { return emission_rate_; }
    void SetEmissionRate(float per_second) { emission_rate_ = per_second; }
    // 0: no emission by distance.
    float EmissionDistance() const { return emission_distance_; }
    void SetEmissionDistance(float units) { emission_distance_ = units; }
    int BurstCount() const { return burst_count_; }
    void SetBurstCount(int count) { burst_count_ = count; }
    int MaxParticles() const { return max_particles_; }
    void SetMaxParticles(int count);
    bool PlayOnAwake() const { return play_on_awake_; }
    void SetPlayOnAwake(bool play) { play_on_awake_ = play; }

    // --- playback ---
    // Starts emitting (with BurstCount at once) where the effect stands now.
    void Play();
    void Stop() { emitting_ = false; }
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<UiParticle>& Particles() const { return particles_; }
    // How far through its life a particle is, 0 at birth to 1 at death.
    static float Age(const UiParticle& particle);
    // Its size now, shrunk or grown by age.
    float SizeNow(const UiParticle& particle) const;

    UiParticleSystem();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Moves the simulation on by `delta_time` seconds (Update does this with the frame time).
    void Simulate(float delta_time);
    // Fields: Graphic's, "StartLifetime", "StartSize", "EndSizeScale", "StartSpeed",
    // "EmissionRate", "EmissionDistance", "BurstCount", "MaxParticles", "PlayOnAwake".
    void ReadFields(FieldReader& fields) override;

private:
    Vec2 Here() const;
    float UnitsToWorld() const;
    void EmitAt(const Vec2& position);
    void EmitAlongTheWay(const Vec2& from, const Vec2& to);

    float start_lifetime_ = 0.5f;
    float start_size_ = 20.0f;
    float end_size_scale_ = 0.2f;
    float start_speed_ = 0.0f;
    float emission_rate_ = 30.0f;
    float emission_distance_ = 0.0f;
    int burst_count_ = 0;
    int max_particles_ = 100;
    bool play_on_awake_ = false;

    bool emitting_ = false;
    float emission_debt_ = 0.0f;
    float distance_debt_ = 0.0f;
    Vec2 last_position_{0.0f};
    bool had_particles_ = false;
    std::vector<UiParticle> particles_;
    Random random_;
};

}  // namespace platform
