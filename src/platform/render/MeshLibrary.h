#pragma once
// Meshes by name, shared by every renderer that names them and uploaded once: models of
// content/models/ ("Palm" is the whole model, "Suitcase/Lid" one named part of it), loaded on
// first use through the loader the model library installs, and meshes built at run time (the
// track of a level) added under their own names.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/MeshData.h"

namespace platform {

class MeshLibrary {
public:
    using MeshPtr = std::shared_ptr<const MeshData>;
    // Builds the named mesh; null with `error` set (naming the file, JSON path and problem)
    // when it cannot.
    using Loader = std::function<MeshPtr(std::string_view name, std::string& error)>;

    // The library of the running game.
    static MeshLibrary& Default();

    void SetLoader(Loader loader) {
        loader_ = std::move(loader);
        reported_.clear();
        ++revision_;
    }
    // The mesh, loaded on first use. Null when there is none; the reason is logged once per
    // name, not every frame.
    MeshPtr Find(std::string_view name);
    // A mesh built at run time; replaces one of the same name.
    void Add(std::string name, MeshPtr mesh);
    void Remove(std::string_view name);
    // Forgets every mesh (the content folder changed).
    void Clear();
    // Grows whenever a mesh is added, removed or the loader changes, so that a renderer finds
    // its mesh again only then.
    std::uint64_t Revision() const { return revision_; }

private:
    Loader loader_;
    std::map<std::string, MeshPtr, std::less<>> meshes_;
    std::set<std::string, std::less<>> reported_;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
