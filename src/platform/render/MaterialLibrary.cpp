#include "platform/render/MaterialLibrary.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

MaterialLibrary& MaterialLibrary::Shared() {
    static MaterialLibrary library;
    return library;
}

void MaterialLibrary::Add(std::shared_ptr<Material> material) {
    if (!material) {
        Log::Error("MaterialLibrary: cannot add an empty material");
        return;
    }
    if (material->Name().empty()) {
        // Content could never name it: an empty name means "no material" there.
        Log::Error("MaterialLibrary: cannot add a material without a name");
        return;
    }
    const std::string name = material->Name();
    materials_[name] = std::move(material);
}

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
    const auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

std::vector<std::string> MaterialLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, material] : materials_) names.push_back(name);
    return names;
}

void MaterialLibrary::ReadField(FieldReader& f, std::string_view field,
                                std::shared_ptr<Material>& material) const {
    if (!f.Has(field)) return;
    std::string name;
    f.Read(field, name);
    if (name.empty()) return;
    if (auto found = Find(name)) {
        material = std::move(found);
    } else {
        f.ReportError(field, "unknown material '" + name + "'");
    }
}

void MaterialLibrary::ReadField(FieldReader& f, std::string_view field,
                                std::vector<std::shared_ptr<Material>>& materials) const {
    if (!f.Has(field)) return;
    std::vector<std::string> names;
    f.Read(field, names);
    materials.assign(names.size(), nullptr);
    for (std::size_t i = 0; i < names.size(); ++i) {
        materials[i] = Find(names[i]);
        if (!materials[i]) {
            f.ReportError(field,
                          "entry " + std::to_string(i) + ": unknown material '" + names[i] + "'");
        }
    }
}

}  // namespace platform
