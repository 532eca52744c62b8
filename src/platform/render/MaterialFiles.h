#pragma once
// Materials of content/materials/<Name>.json, in Material's content form, for the material
// library to load on first use:
//   { "Color": [1, 0.97, 0.92, 1], "Floats": [{ "Name": "_Dissolve", "Value": 1 }] }
// The file name is the material's name. A file with an error gives no material.
#include <memory>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class MaterialFiles {
public:
    static constexpr const char* Folder = "materials";

    explicit MaterialFiles(ContentLibrary& content) : content_(content) {}

    // Makes `materials` load the names nobody added from files of `content`.
    static void Install(MaterialLibrary& materials, ContentLibrary& content);

    // The material of content/materials/<name>.json; null when it cannot be read (the problems
    // are in `report`, each naming the file and the JSON path).
    std::shared_ptr<Material> Load(std::string_view name, ContentReport& report);

private:
    ContentLibrary& content_;
};

}  // namespace platform
