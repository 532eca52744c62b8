#pragma once
// Draws a mesh (by name: a procedural mesh the renderer knows) with one material per slot.
// Slots hold shared materials; Material() / MaterialAt(slot) give this renderer its own copy of a
// slot's material on first use (the copy replaces the shared one in that slot), so changing it
// changes this renderer only. Setting a shared material into a slot drops the copy.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

class MeshRenderer : public Component {
public:
    using MaterialPtr = std::shared_ptr<platform::Material>;

    const std::string& MeshName() const { return mesh_name_; }
    void SetMeshName(std::string name) { mesh_name_ = std::move(name); }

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

    // Fields: "Mesh" (name), "Material" (one material name) or "Materials" (a list of names).
    void ReadFields(FieldReader& fields) override;

private:
    struct Slot {
        MaterialPtr Shared;
        bool Instanced = false;  // Shared is this renderer's own copy
    };
    MaterialPtr Instance(Slot& slot);

    std::string mesh_name_;
    std::vector<Slot> slots_;
};

}  // namespace platform
