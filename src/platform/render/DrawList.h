#pragma once
// A frame's meshes as a flat list of draw items, sorted for submission: opaque ones by material
// slot, then by state (material, then mesh) so that equal pairs become one instanced draw,
// transparent ones back to front. A renderer's slots each draw its whole mesh, and a later slot
// draws over an earlier one (the depth test passes on equal depth): a scrolling belt in slot 1
// shows over its base in slot 0. Cleared and refilled every frame without allocating once it has
// grown.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GlMesh;
class Material;

struct DrawItem {
    const GlMesh* Mesh = nullptr;
    const platform::Material* Material = nullptr;
    Mat4 Model{1.0f};
    float Depth = 0.0f;    // distance along the camera's forward axis
    std::size_t Slot = 0;  // the renderer's material slot
};

class DrawList {
public:
    void Clear();
    void Add(const DrawItem& item, bool transparent);
    void Sort();

    std::span<const DrawItem> Opaque() const { return opaque_; }
    std::span<const DrawItem> Transparent() const { return transparent_; }
    // Items of the same mesh and material, which draw as one.
    static bool SameBatch(const DrawItem& a, const DrawItem& b);

private:
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
};

}  // namespace platform
