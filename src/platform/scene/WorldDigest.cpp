#include "platform/scene/WorldDigest.h"

#include <cstring>

#include "platform/scene/World.h"

namespace platform {

namespace {

// A word at a time, each mixed through a multiply and a shift: enough to tell runs apart, and a
// few cycles per value.
class Hasher {
public:
    void Add(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 32;
    }
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void Add(const Vec2& v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Quat& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t WorldDigest::Of(const World& world) {
    Hasher hash;
    const Clock& time = world.Time();
    hash.Add(static_cast<std::uint64_t>(time.FrameCount()));
    hash.Add(time.TimeSinceStart());
    hash.Add(time.UnscaledTimeSinceStart());
    hash.Add(time.TimeScale());
    for (std::uint64_t word : world.Rng().State()) hash.Add(word);
    const Input& input = world.GetInput();
    hash.Add(input.PointerPressedThisFrame());
    hash.Add(input.PointerReleasedThisFrame());
    hash.Add(input.PointerHeld());
    hash.Add(input.PointerPosition());
    hash.Add(static_cast<std::uint64_t>(world.ObjectCount()));
    world.ForEachObject([&hash](const SceneObject& object) {
        const Transform& transform = object.GetTransform();
        hash.Add(object.ActiveSelf());
        hash.Add(transform.LocalPosition());
        hash.Add(transform.LocalRotation());
        hash.Add(transform.LocalScale());
    });
    return hash.Value();
}

}  // namespace platform
