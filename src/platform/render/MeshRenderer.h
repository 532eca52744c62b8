#pragma once
// Draws a mesh (by name, from MeshLibrary::Default()) with one material per slot. While enabled
// it is in the RenderRegistry; it looks its mesh up again only when the name or the library
// changed, never every frame.
// Slots hold shared materials; Material() / MaterialAt(slot) give this renderer its own copy of a
// slot's material on first use (the copy replaces the shared one in that slot), so changing it
// changes this renderer only. Setting a shared material into a slot drops the copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/scene/Component.h"

namespace platform {

class MeshRenderer : public Component {
public:
    using MaterialPtr = std::shared_ptr<platform::Material>;

    const std::string& MeshName() const { return mesh_name_; }
    void SetMeshName(std::string name);
    // The named mesh; null when there is none (or no name).
    const MeshLibrary::MeshPtr& Mesh();

    // --- shared materials ---
    std::size_t MaterialCount() const { return slots_.size(); }
    MaterialPtr SharedMaterial() const { return SharedMaterialAt(0); }
    MaterialPtr SharedMaterialAt(std::size_t slot) const;
    std::vector<MaterialPtr> SharedMaterials() const;
    // Slot 0 (created when there is none).
    void SetSharedMaterial(MaterialPtr material) { SetSharedMaterialAt(0, std::move(material)); }
    // Slots up to `slot` are created (empty) when missing.
    void SetSharedMaterialAt(std::size_t slot, MaterialPtr material);
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // --- this renderer's own instances ---
    // Slot 0's instance; a renderer without materials gets a fresh default one.
    MaterialPtr Material();
    // The slot's instance; null (and an error line) for a slot the renderer does not have.
    MaterialPtr MaterialAt(std::size_t slot);
    // Instances for every slot.
    std::vector<MaterialPtr> Materials();
    // Whether the slot holds this renderer's own copy.
    bool HasInstance(std::size_t slot) const;

    void OnEnable() override;
    void OnDisable() override;
    // Fields: "Mesh" (name), "Material" (one material name) or "Materials" (a list of names).
    void ReadFields(FieldReader& fields) override;

private:
    struct Slot {
        MaterialPtr Shared;
        bool Instanced = false;  // Shared is this renderer's own copy
    };
    MaterialPtr Instance(Slot& slot);

    std::string mesh_name_;
    MeshLibrary::MeshPtr mesh_;
    // The library revision mesh_ was found at; empty until the first look-up.
    std::optional<std::uint64_t> mesh_revision_;
    std::vector<Slot> slots_;
};

}  // namespace platform
