/*
 * Ties a component to a named mesh and a list of material slots, and puts it in the render
 * registry while it is enabled. Mesh() caches its look-up against the mesh library's revision. The
 * material calls share one slot list: the shared setters replace what a slot holds, while
 * Material, MaterialAt and Materials go through Instance, which swaps in a private copy.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/FieldReader.h"

namespace platform {

void MeshRenderer::SetMeshName(std::string name) {
    mesh_name_ = std::move(name);
    // The library's revision has not changed, so only an empty value makes the next Mesh() look
    // the new name up.
    mesh_revision_.reset();
}

const MeshLibrary::MeshPtr& MeshRenderer::Mesh() {
    const MeshLibrary& library = MeshLibrary::Default();
    if (mesh_revision_ == library.Revision()) return mesh_;
    // An empty name is not asked for, so a renderer without a mesh logs no error.
    mesh_ = mesh_name_.empty() ? nullptr : MeshLibrary::Default().Find(mesh_name_);
    // Finding may load a model, which moves the revision on.
    mesh_revision_ = library.Revision();
    return mesh_;
}

void MeshRenderer::OnEnable() { RenderRegistry::Get().Add(*this); }

void MeshRenderer::OnDisable() { RenderRegistry::Get().Remove(*this); }

MeshRenderer::MaterialPtr MeshRenderer::SharedMaterialAt(std::size_t slot) const {
    return slot < slots_.size() ? slots_[slot].Shared : nullptr;
}

std::vector<MeshRenderer::MaterialPtr> MeshRenderer::SharedMaterials() const {
    std::vector<MaterialPtr> out;
    out.reserve(slots_.size());
    for (const Slot& s : slots_) out.push_back(s.Shared);
    return out;
}

void MeshRenderer::SetSharedMaterialAt(std::size_t slot, MaterialPtr material) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    // Clearing the mark makes the next Instance() copy this material instead of handing out the
    // shared one for changes.
    slots_[slot] = Slot{std::move(material), false};
}

void MeshRenderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    slots_.clear();
    for (MaterialPtr& m : materials) slots_.push_back(Slot{std::move(m), false});
}

MeshRenderer::MaterialPtr MeshRenderer::Instance(Slot& slot) {
    // Later calls return the same copy, so changes made through it add up. An empty slot gets a
    // new "Default" material below; a shared "Sand" becomes "Sand (Instance)".
    if (slot.Instanced && slot.Shared) return slot.Shared;
    auto copy = slot.Shared ? std::make_shared<platform::Material>(*slot.Shared)
                            : std::make_shared<platform::Material>("Default");
    copy->SetName(copy->Name() + " (Instance)");
    slot = Slot{std::move(copy), true};
    return slot.Shared;
}

MeshRenderer::MaterialPtr MeshRenderer::Material() {
    // Only slot 0 is created on demand; MaterialAt reports a missing slot instead.
    if (slots_.empty()) slots_.resize(1);
    return Instance(slots_[0]);
}

MeshRenderer::MaterialPtr MeshRenderer::MaterialAt(std::size_t slot) {
    if (slot >= slots_.size()) {
        Log::Error("renderer on '" + Name() + "' has " + std::to_string(slots_.size()) +
                   " material slot(s); there is no slot " + std::to_string(slot));
        return nullptr;
    }
    return Instance(slots_[slot]);
}

std::vector<MeshRenderer::MaterialPtr> MeshRenderer::Materials() {
    std::vector<MaterialPtr> out;
    out.reserve(slots_.size());
    for (Slot& s : slots_) out.push_back(Instance(s));
    return out;
}

bool MeshRenderer::HasInstance(std::size_t slot) const {
    return slot < slots_.size() && slots_[slot].Instanced;
}

void MeshRenderer::ReadFields(FieldReader& f) {
    if (f.Has("Mesh")) {
        std::string name;
        f.Read("Mesh", name);
        SetMeshName(std::move(name));
    }
    const MaterialLibrary& library = MaterialLibrary::Shared();
    if (f.Has("Materials")) {
        std::vector<MaterialPtr> materials;
        library.ReadField(f, "Materials", materials);
        SetSharedMaterials(std::move(materials));
    }
    // Read after "Materials", so with both fields present this one replaces slot 0 and the other
    // slots of the list stay.
    if (f.Has("Material")) {
        MaterialPtr material = SharedMaterial();
        library.ReadField(f, "Material", material);
        SetSharedMaterial(std::move(material));
    }
}

}  // namespace platform
