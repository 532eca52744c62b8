/*
 * Hands out meshes by name, from the cache or through the installed loader. A name that failed is
 * remembered, so Find neither loads nor logs it again until Add gives it a mesh, or Clear or a new
 * loader forgets the failures.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/core/Log.h"

namespace platform {

MeshLibrary& MeshLibrary::Default() {
    static MeshLibrary library;
    return library;
}

MeshLibrary::MeshPtr MeshLibrary::Find(std::string_view name) {
    if (auto found = meshes_.find(name); found != meshes_.end()) return found->second;
    if (reported_.contains(name)) return nullptr;
    std::string error = "no model loader";
    MeshPtr mesh = loader_ ? loader_(name, error) : nullptr;
    if (!mesh) {
        reported_.emplace(name);
        Log::Error("mesh '" + std::string(name) + "': " + error);
        return nullptr;
    }
    meshes_.emplace(std::string(name), mesh);
    return mesh;
}

void MeshLibrary::Add(std::string name, MeshPtr mesh) {
    // Without this, a name that failed before would still count as failed after a later Remove,
    // and Find would not try the loader.
    reported_.erase(name);
    meshes_.insert_or_assign(std::move(name), std::move(mesh));
    ++revision_;
}

void MeshLibrary::Remove(std::string_view name) {
    if (auto found = meshes_.find(name); found != meshes_.end()) meshes_.erase(found);
    ++revision_;
}

void MeshLibrary::Clear() {
    meshes_.clear();
    reported_.clear();
    ++revision_;
}

}  // namespace platform
