#pragma once
// A model of content/models/: parts, each a primitive shape with its colour, placed in the
// frame of its parent part (or of the model). A part's frame has its origin at the part's
// pivot; a part with a joint moves about that pivot on a scene object of its own (a suitcase
// lid, a runner's leg), so the meshes of other parts leave it out.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace platform {

struct ModelPart {
    std::string Name;
    int Parent = -1;  // index in Model::Parts; -1 for a part placed in the model's frame
    bool Joint = false;
    // The pivot's place, the rest rotation and the scale, in the parent's frame.
    Vec3 Position{0.0f};
    Quat Rotation = IdentityQuat();
    Vec3 Scale{1.0f};
    MeshData Shape;  // the primitive, coloured, in the part's own frame

    Mat4 LocalMatrix() const;
};

class Model {
public:
    std::string Name;
    std::vector<ModelPart> Parts;  // parents may come after their children

    // -1 when there is no such part.
    int FindPart(std::string_view name) const;
    // Every part in its rest pose, in the model's frame.
    MeshData WholeMesh() const;
    // The part and the parts fixed to it (children without a joint of their own, and theirs),
    // in the part's frame: origin at its pivot.
    MeshData PartMesh(int part) const;
    // A mesh root starts a mesh (and a scene object) of its own: a part without a parent or
    // with a joint. RestPose is where the object of a mesh root goes: its pivot, rest rotation
    // and scale in the frame of the nearest mesh root above it (the model's frame for a part
    // without a parent). For a joint whose parent is a mesh root: its own position, rotation
    // and scale.
    Mat4 RestPose(int part) const;
    // The nearest ancestor that is a mesh root; -1 for none (the model).
    int MeshRootAbove(int part) const;

private:
    // The part's frame in the frame of `ancestor` (-1: the model).
    Mat4 PartToAncestor(int part, int ancestor) const;
    bool IsFixedTo(int part, int root) const;
};

}  // namespace platform
