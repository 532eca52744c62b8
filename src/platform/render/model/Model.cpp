/*
 * Places the parts of a model relative to one another by walking up their Parent indices, and
 * bakes them into meshes. PartToAncestor multiplies the local matrices along that walk, while
 * IsFixedTo and MeshRootAbove use the joints to tell where one mesh ends and the next begins. The
 * walks go by index, so the order of Parts does not matter, but each chain of parents has to end
 * at -1.
 */
#include "platform/render/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/model/MeshBuilder.h"

namespace platform {

// Scales first, then rotates, then moves: with scale 2, no rotation and position (0,5,0), the
// point (1,0,0) goes to (2,5,0).
Mat4 ModelPart::LocalMatrix() const {
    return glm::translate(Mat4(1.0f), Position) * glm::mat4_cast(Rotation) *
           glm::scale(Mat4(1.0f), Scale);
}

// The first match wins when names repeat.
int Model::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if (Parts[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

Mat4 Model::PartToAncestor(int part, int ancestor) const {
    Mat4 matrix(1.0f);
    for (int p = part; p != ancestor && p >= 0; p = Parts[static_cast<std::size_t>(p)].Parent) {
        // Each parent goes on the left, so part 2 in part 1 in part 0 gives L0 * L1 * L2. A part
        // relative to itself gives the identity.
        matrix = Parts[static_cast<std::size_t>(p)].LocalMatrix() * matrix;
    }
    return matrix;
}

// Starts at the parent, so a part is never its own answer.
int Model::MeshRootAbove(int part) const {
    for (int p = Parts[static_cast<std::size_t>(part)].Parent; p >= 0;
         p = Parts[static_cast<std::size_t>(p)].Parent) {
        const ModelPart& above = Parts[static_cast<std::size_t>(p)];
        if (above.Joint || above.Parent < 0) return p;
    }
    return -1;
}

Mat4 Model::RestPose(int part) const { return PartToAncestor(part, MeshRootAbove(part)); }

bool Model::IsFixedTo(int part, int root) const {
    for (int p = part; p >= 0; p = Parts[static_cast<std::size_t>(p)].Parent) {
        // Tested before the joint, so a root with a joint still belongs to its own mesh. A handle
        // on a jointed lid is fixed to the lid, but not to the case below it.
        if (p == root) return true;
        if (Parts[static_cast<std::size_t>(p)].Joint) return false;
    }
    return false;
}

// Joints are ignored here, so moving parts are baked in at rest.
MeshData Model::WholeMesh() const {
    MeshData mesh;
    MeshBuilder builder(mesh);
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        builder.SetTransform(PartToAncestor(static_cast<int>(i), -1));
        builder.Append(Parts[i].Shape);
    }
    return mesh;
}

MeshData Model::PartMesh(int part) const {
    MeshData mesh;
    MeshBuilder builder(mesh);
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        if (!IsFixedTo(static_cast<int>(i), part)) continue;
        builder.SetTransform(PartToAncestor(static_cast<int>(i), part));
        builder.Append(Parts[i].Shape);
    }
    return mesh;
}

}  // namespace platform
