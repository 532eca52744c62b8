#include "platform/scene/WorldDigest.h"

#include <cstring>

#include "platform/scene/World.h"

namespace platform {

namespace {

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Two floats in one word.
std::uint64_t Pair(float high, float low) { return Bits(high) << 32 | Bits(low); }

// A word at a time, each mixed through a multiply and a shift: enough to tell runs apart, and a
// few cycles per value.
class Hasher {
public:
    void Add(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 32;
    }
    void Add(float value) { Add(Bits(value)); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void Add(const Vec2& v) { Add(Pair(v.x, v.y)); }
    // An object's flag and placement, folded into one word first: the multiplies of the six
    // words do not wait on each other, only the fold does.
    void Add(bool active, const Vec3& p, const Quat& r, const Vec3& s) {
        const std::uint64_t flag = active ? 0x27D4EB2F165667C5ull : 0;
        const std::uint64_t folded =
            (Pair(p.x, p.y) * 0xA24BAED4963EE407ull) ^ (Pair(p.z, r.x) * 0x9FB21C651E98DF25ull) ^
            (Pair(r.y, r.z) * 0xC2B2AE3D27D4EB4Full) ^ (Pair(r.w, s.x) * 0x165667B19E3779F9ull) ^
            (Pair(s.y, s.z) * 0xD6E8FEB86659FD93ull) ^ flag;
        Add(folded);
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
        hash.Add(object.ActiveSelf(), transform.LocalPosition(), transform.LocalRotation(),
                 transform.LocalScale());
    });
    return hash.Value();
}

}  // namespace platform
