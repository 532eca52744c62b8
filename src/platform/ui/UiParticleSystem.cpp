/*
 * Simulates a capped list of particles in world space, fed by elapsed time, by distance moved and
 * by bursts. Each step ages and moves the particles, removes the dead and only then emits, so
 * freed places can be refilled at once and new particles first move in the next step. Two debts
 * carry fractions of a particle from step to step. Every emission ends in EmitAt, which keeps the
 * cap.
 */
#include "platform/ui/UiParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
// Room made up front so that emitting allocates nothing.
constexpr int ReservedParticlesAtMost = 1000;
// A jump this far (a trail put somewhere else) leaves no trail along the way.
constexpr float MaxTrailStepUnits = 400.0f;
}  // namespace

// As a raycast target the effect would catch presses meant for widgets behind it.
UiParticleSystem::UiParticleSystem() { SetRaycastTarget(false); }

void UiParticleSystem::SetMaxParticles(int count) {
    max_particles_ = std::max(count, 0);
    if (particles_.size() > static_cast<std::size_t>(max_particles_)) {
        // New particles are appended, so lowering the cap drops the newest ones.
        particles_.resize(static_cast<std::size_t>(max_particles_));
    }
    particles_.reserve(static_cast<std::size_t>(std::min(max_particles_, ReservedParticlesAtMost)));
}

void UiParticleSystem::Awake() {
    Graphic::Awake();
    random_.Seed(Rng().NextU64());
    // ReadFields writes the cap straight to the member; this call makes the reservation for it.
    SetMaxParticles(max_particles_);
}

void UiParticleSystem::OnEnable() {
    if (play_on_awake_) Play();
}

void UiParticleSystem::Play() {
    // A second call while emitting must not repeat the burst or reset the debts.
    if (emitting_) return;
    emitting_ = true;
    emission_debt_ = 0.0f;
    distance_debt_ = 0.0f;
    // Otherwise the first step would lay a trail from a position remembered earlier.
    last_position_ = Here();
    Emit(burst_count_);
}

void UiParticleSystem::Clear() {
    if (particles_.empty()) return;
    particles_.clear();
    Changed();
}

void UiParticleSystem::Emit(int count) {
    const Vec2 here = Here();
    for (int i = 0; i < count; ++i) EmitAt(here);
}

float UiParticleSystem::Age(const UiParticle& particle) {
    // The negated test also catches NaN, so a particle without a usable lifetime counts as fully
    // aged.
    if (!(particle.StartLifetime > 0.0f)) return 1.0f;
    // With 0.5 of 2 seconds left the age is 0.75; at an end scale of 0.5, SizeNow then gives 0.625
    // of the starting size.
    return Clamp01(1.0f - particle.RemainingLifetime / particle.StartLifetime);
}

float UiParticleSystem::SizeNow(const UiParticle& particle) const {
    return particle.Size * Lerp(1.0f, end_size_scale_, Age(particle));
}

Vec2 UiParticleSystem::Here() const { return Vec2(GetTransform().Position()); }

float UiParticleSystem::UnitsToWorld() const { return std::abs(GetTransform().LossyScale().x); }

void UiParticleSystem::EmitAt(const Vec2& position) {
    if (particles_.size() >= static_cast<std::size_t>(max_particles_)) return;
    const float scale = UnitsToWorld();
    UiParticle p;
    p.Position = position;
    // The scale is baked in here, so rescaling the effect later leaves living particles as they
    // are.
    p.Velocity = random_.InsideUnitCircle() * start_speed_ * scale;
    p.Size = start_size_ * scale;
    p.StartLifetime = start_lifetime_;
    p.RemainingLifetime = start_lifetime_;
    particles_.push_back(p);
    Changed();
}

// One particle every EmissionDistance along the straight way the effect moved this frame.
void UiParticleSystem::EmitAlongTheWay(const Vec2& from, const Vec2& to) {
    const float scale = UnitsToWorld();
    if (!(emission_distance_ > 0.0f) || !(scale > 0.0f)) return;
    const float units = glm::length(to - from) / scale;
    // Written this way round so that a NaN distance is refused too. The debt from earlier steps is
    // kept.
    if (!(units <= MaxTrailStepUnits)) return;
    distance_debt_ += units;
    while (distance_debt_ >= emission_distance_) {
        if (particles_.size() >= static_cast<std::size_t>(max_particles_)) {
            distance_debt_ = 0.0f;  // full: what is owed would only be dropped
            return;
        }
        distance_debt_ -= emission_distance_;
        // Spacing 10, debt 4 and a move of 20 units make 24 owed. The first particle leaves 14, so
        // it sits at 1 - 14/20 = 0.3 of the way, 6 units along; the second sits at 0.8, and 4 are
        // carried over.
        EmitAt(glm::mix(from, to, 1.0f - distance_debt_ / units));
    }
}

void UiParticleSystem::Update() { Simulate(Time().DeltaTime()); }

void UiParticleSystem::Simulate(float delta_time) {
    // A negative, NaN or infinite step would age particles backwards or poison them.
    if (!(delta_time > 0.0f && std::isfinite(delta_time))) delta_time = 0.0f;
    // A zero step moves nothing, but the emission by distance below still runs, since it does not
    // depend on time.
    for (UiParticle& p : particles_) {
        p.RemainingLifetime -= delta_time;
        p.Position += p.Velocity * delta_time;
    }
    std::erase_if(particles_, [](const UiParticle& p) { return p.RemainingLifetime <= 0.0f; });
    if (emitting_) {
        const Vec2 here = Here();
        EmitAlongTheWay(last_position_, here);
        last_position_ = here;
        emission_debt_ += (emission_rate_ > 0.0f ? emission_rate_ : 0.0f) * delta_time;
        const float whole =
            std::floor(std::min(emission_debt_, static_cast<float>(max_particles_)));
        // At 30 per second, a step of 0.05 s owes 1.5: one particle now, 0.5 carried over. An
        // infinite debt is dropped, as subtracting from it would never bring it down.
        emission_debt_ = std::isfinite(emission_debt_) ? emission_debt_ - whole : 0.0f;
        Emit(static_cast<int>(whole));
    }
    // Live particles change every frame; the frame they are all gone is painted once more.
    if (!particles_.empty() || had_particles_) Changed();
    had_particles_ = !particles_.empty();
}

void UiParticleSystem::ReadFields(FieldReader& f) {
    Graphic::ReadFields(f);
    f.Read("StartLifetime", start_lifetime_);
    f.Read("StartSize", start_size_);
    f.Read("EndSizeScale", end_size_scale_);
    f.Read("StartSpeed", start_speed_);
    f.Read("EmissionRate", emission_rate_);
    f.Read("EmissionDistance", emission_distance_);
    f.Read("BurstCount", burst_count_);
    f.ReadChecked("MaxParticles", max_particles_, [](int count) -> std::optional<std::string> {
        if (count < 0) return "must be 0 or more";
        return std::nullopt;
    });
    f.Read("PlayOnAwake", play_on_awake_);
}

}  // namespace platform
