#pragma once
// The meshes on the GPU, keyed by the CPU mesh they came from: uploaded on first use, again
// when the mesh's revision moves on, and dropped when no renderer holds the CPU mesh any more.
#include <memory>
#include <unordered_map>

#include "platform/render/MeshLibrary.h"
#include "platform/render/gl/GlMesh.h"

namespace platform {

class GlMeshCache {
public:
    // The uploaded form of `mesh`, kept alive with it.
    const GlMesh& Get(const MeshLibrary::MeshPtr& mesh);
    // Frees the GPU copies of meshes only this cache still holds.
    void DropUnused();
    std::size_t Size() const { return meshes_.size(); }

private:
    struct Entry {
        MeshLibrary::MeshPtr Source;
        std::unique_ptr<GlMesh> Gpu;
    };
    std::unordered_map<const MeshData*, Entry> meshes_;
};

}  // namespace platform
