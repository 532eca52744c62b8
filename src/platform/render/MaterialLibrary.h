#pragma once
// The materials content can name: one shared instance per name, filled by the content loader
// before scenes are built. Components that take a material from their fields look it up here.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"

namespace platform {

class FieldReader;

class MaterialLibrary {
public:
    // The process-wide library.
    static MaterialLibrary& Shared();

    // Adds a material under its own name, replacing one of the same name; one without a name
    // is refused (logged).
    void Add(std::shared_ptr<Material> material);
    std::shared_ptr<Material> Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { materials_.clear(); }

    // Reads a field that names a material; an unknown name is reported and leaves `material`.
    void ReadField(FieldReader& fields, std::string_view field,
                   std::shared_ptr<Material>& material) const;
    // Reads a list of material names; an unknown name is reported and leaves an empty slot.
    void ReadField(FieldReader& fields, std::string_view field,
                   std::vector<std::shared_ptr<Material>>& materials) const;

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
};

}  // namespace platform
