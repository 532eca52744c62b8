/*
 * Finds or refreshes the GPU copy of a CPU mesh; the address is the key, the revision tells
 * whether the copy is stale.
 */
#include "platform/render/gl/GlMeshCache.h"

namespace platform {

const GlMesh& GlMeshCache::Get(const MeshLibrary::MeshPtr& mesh) {
    auto found = meshes_.find(mesh.get());
    if (found == meshes_.end()) {
        // The entry shares ownership of the CPU mesh, so its address cannot be reused by another
        // mesh while it is a key.
        found = meshes_.emplace(mesh.get(), Entry{mesh, std::make_unique<GlMesh>(*mesh)}).first;
    } else if (found->second.Gpu->Revision() != mesh->Revision) {
        found->second.Gpu->Upload(*mesh);
    }
    return *found->second.Gpu;
}

void GlMeshCache::DropUnused() {
    // A count of 1 means that only the entry's own Source is left.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.Source.use_count() == 1; });
}

}  // namespace platform
