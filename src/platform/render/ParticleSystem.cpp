/*
 * Simulates particles on the CPU and keeps the live ones in one list, in simulation space. Update
 * passes the frame time to Simulate, which ages, removes and moves the particles, then emits by
 * rate and ends cycles. Rate, bursts and direct Emit calls all end in EmitOne, under the cap that
 * Room() measures. Two flags drive playback: emitting_ says new particles are still made, while
 * playing_ can outlast it until the last particle has died.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderRegistry.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

namespace {
const Vec3 Gravity{0.0f, -9.81f, 0.0f};
// Room made up front so that emitting allocates nothing; a system allowed more than this grows
// as its particles come (a typo of a few zeros in MaxParticles must not take all memory).
constexpr int ReservedParticlesAtMost = 10000;
}  // namespace

void ParticleSystem::SetMaxParticles(int count) {
    max_particles_ = std::max(count, 0);
    // Lowering the cap cuts from the end of the list, where the newest particles are.
    if (particles_.size() > static_cast<std::size_t>(max_particles_)) {
        particles_.resize(static_cast<std::size_t>(max_particles_));
    }
    ReserveRoom();
}

void ParticleSystem::ReserveRoom() {
    // A cap of 1000 reserves 1000 places, a cap of 1000000 only 10000. A smaller cap later gives
    // no memory back.
    particles_.reserve(static_cast<std::size_t>(std::min(max_particles_, ReservedParticlesAtMost)));
}

int ParticleSystem::Room() const {
    // Kept from going negative because ReadFields can set a cap below the number of live
    // particles.
    return std::max(max_particles_ - static_cast<int>(particles_.size()), 0);
}

void ParticleSystem::Awake() {
    random_.Seed(Rng().NextU64());
    // Needed here as well, since ReadFields changes the cap without making room.
    ReserveRoom();
}

void ParticleSystem::OnEnable() {
    RenderRegistry::Get().Add(*this);
    if (play_on_awake_) Play();
}

// Playback flags and particles are kept, so a system disabled while emitting carries on from the
// same point when enabled again.
void ParticleSystem::OnDisable() { RenderRegistry::Get().Remove(*this); }

void ParticleSystem::Update() { Simulate(Time().DeltaTime()); }

void ParticleSystem::Play() {
    // A second call during emission neither restarts the cycle nor repeats its burst. Once a
    // single cycle has ended, Play starts anew even if old particles are still alive.
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emission_debt_ = 0.0f;
    StartCycle();
}

// Live particles stay in the list, and Simulate ages and moves them whether or not the system
// emits.
void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::StartCycle() { Emit(burst_count_); }

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // What the cap would drop is not even tried: a huge count costs nothing.
    count = std::min(count, Room());
    // A negative count makes no particles.
    for (int i = 0; i < count; ++i) EmitOne(params);
}

const Transform* ParticleSystem::SpaceTransform() const {
    switch (space_) {
        case SimulationSpace::Local:
            return &GetTransform();
        case SimulationSpace::Custom:
            return custom_space_.Get();
        case SimulationSpace::World:
            break;
    }
    return nullptr;
}

Vec3 ParticleSystem::EmitterPosition() const {
    // In its own space the emitter is the origin, so no transform is needed.
    if (space_ == SimulationSpace::Local) return Vec3(0.0f);
    const Transform* space = SpaceTransform();
    const Vec3 emitter = GetTransform().Position();
    return space ? space->InverseTransformPoint(emitter) : emitter;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    const Transform* space = SpaceTransform();
    return space ? space->TransformPoint(particle.Position) : particle.Position;
}

Vec3 ParticleSystem::SimulationPoint(const Vec3& world) const {
    const Transform* space = SpaceTransform();
    return space ? space->InverseTransformPoint(world) : world;
}

void ParticleSystem::EmitOne(const EmitParams& params) {
    if (particles_.size() >= static_cast<std::size_t>(max_particles_)) return;
    Particle p;
    if (params.Position) {
        p.Position = *params.Position;
    } else {
        p.Position = EmitterPosition() + random_.InsideUnitSphere() * shape_radius_;
    }
    if (params.Velocity) {
        p.Velocity = *params.Velocity;
    } else {
        Vec3 direction = random_.InsideUnitSphere();
        const float length = glm::length(direction);
        // Scaling to length 1 gives every direction the same start speed. A point almost at the
        // centre has no usable direction and would divide by nearly zero, so it goes up instead.
        direction = length > 1e-4f ? direction / length : WorldUp;
        p.Velocity = direction * start_speed_;
    }
    p.StartLifetime = params.StartLifetime.value_or(start_lifetime_);
    p.RemainingLifetime = p.StartLifetime;
    p.StartSize = params.StartSize.value_or(start_size_);
    p.StartColor = params.StartColor.value_or(start_color_);
    particles_.push_back(p);
}

// Emission comes after ageing and moving, so a new particle ends the step at its start position
// with its whole lifetime left.
void ParticleSystem::Simulate(float delta_time) {
    // A negative, NaN or infinite step would age particles backwards or poison them.
    if (!(delta_time > 0.0f && std::isfinite(delta_time))) delta_time = 0.0f;
    // Age, then drop the dead, then move the living.
    for (Particle& p : particles_) p.RemainingLifetime -= delta_time;
    std::erase_if(particles_, [](const Particle& p) { return p.RemainingLifetime <= 0.0f; });
    Vec3 gravity = Gravity * gravity_modifier_;
    if (const Transform* space = SpaceTransform()) {
        // Gravity points down in the world, but velocities are in simulation space. In a space
        // turned upside down, -9.81 along y becomes +9.81.
        gravity = glm::inverse(space->Rotation()) * gravity;
    }
    for (Particle& p : particles_) {
        // Velocity changes first and the position uses the new value: from rest, 0.1 s at -9.81
        // gives a speed of -0.981 and a move of -0.0981.
        p.Velocity += gravity * delta_time;
        p.Position += p.Velocity * delta_time;
    }

    if (emitting_) {
        time_ += delta_time;
        // A NaN rate emits nothing; a rate too high to count is cut to the room there is.
        const float rate = emission_rate_ > 0.0f ? emission_rate_ : 0.0f;
        // The fraction left over is carried to the next step, so low rates still emit. At 25 per
        // second and steps of 0.1 s the debt is 2.5: two are emitted and 0.5 stays, then 3.0 emits
        // three.
        emission_debt_ += rate * delta_time;
        const float whole = std::floor(emission_debt_);
        // Infinity minus infinity is NaN, which would stay in the debt and spoil all later steps,
        // so an infinite debt starts again from 0.
        emission_debt_ = std::isfinite(emission_debt_) ? emission_debt_ - whole : 0.0f;
        // Compared as floats first, because converting a value too large for int is undefined.
        // What does not fit is dropped, not owed.
        Emit(whole < static_cast<float>(Room()) ? static_cast<int>(whole) : Room());
        EndCycles();
    }
    // A cycle that ended by itself leaves playing_ set; it is cleared here once the last particle
    // is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EndCycles() {
    // A cycle of no length never ends while looping (it would repeat forever in one frame).
    if (!(time_ >= duration_ && (duration_ > 0.0f || !loop_))) return;
    if (!loop_) {
        // CycleTime() then rests at the full duration rather than at the overshoot of the last
        // step.
        time_ = duration_;
        emitting_ = false;
        return;
    }
    // Cycles much shorter than a frame all end in it; their bursts stop once the system is full.
    const double cycles = std::floor(static_cast<double>(time_) / duration_);
    // The overshoot counts towards the new cycle: 0.35 s with a duration of 0.1 s ends three
    // cycles and leaves about 0.05 s.
    time_ = std::fmod(time_, duration_);
    for (double k = 0.0; k < cycles && burst_count_ > 0 && Room() > 0; k += 1.0) StartCycle();
}

std::size_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    particles_.clear();
    for (const Particle& p : particles) {
        if (particles_.size() >= static_cast<std::size_t>(max_particles_)) break;
        // Particles without life are skipped before they count: with a cap of 2, lifetimes 0, 3
        // and 4 keep the last two.
        if (p.RemainingLifetime > 0.0f) particles_.push_back(p);
    }
}

void ParticleSystem::ReadFields(FieldReader& f) {
    f.Read("Duration", duration_);
    f.Read("Loop", loop_);
    f.Read("StartLifetime", start_lifetime_);
    f.Read("StartSpeed", start_speed_);
    f.Read("StartSize", start_size_);
    f.Read("StartColor", start_color_);
    f.Read("GravityModifier", gravity_modifier_);
    // Read into a local so that a negative value is reported and the old cap stays.
    int max_particles = max_particles_;
    f.Read("MaxParticles", max_particles);
    if (max_particles < 0) {
        f.ReportError("MaxParticles", "must be 0 or more");
    } else {
        max_particles_ = max_particles;
    }
    f.Read("EmissionRate", emission_rate_);
    f.Read("BurstCount", burst_count_);
    f.Read("ShapeRadius", shape_radius_);
    f.Read("PlayOnAwake", play_on_awake_);
    f.ReadEnum("SimulationSpace", space_,
               {{SimulationSpace::Local, "Local"},
                {SimulationSpace::World, "World"},
                {SimulationSpace::Custom, "Custom"}});
    f.Read("CustomSimulationSpace", custom_space_);
    // Unlike a bad MaxParticles, a negative duration is replaced. With 0 a looping system stays in
    // one endless cycle, and a non-looping one stops emitting in its first step.
    if (duration_ < 0.0f) {
        f.ReportError("Duration", "must be 0 or more; using 0");
        duration_ = 0.0f;
    }
}

}  // namespace platform
