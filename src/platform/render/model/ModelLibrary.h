#pragma once
// Builds meshes of content/models/ for the MeshLibrary: "Palm" is the whole model in its rest
// pose, "Suitcase/Lid" the part Lid with the parts fixed to it, in Lid's frame (origin at its
// pivot), for a child object that turns it about its hinge.
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/MeshLibrary.h"
#include "platform/render/model/Model.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class ModelLibrary {
public:
    static constexpr const char* Folder = "models";

    explicit ModelLibrary(ContentLibrary& content) : content_(content) {}

    // Makes `meshes` load model names through a library over `content`.
    static void Install(MeshLibrary& meshes, ContentLibrary& content);

    // The model of content/models/<name>.json; nothing when it cannot be read (the problems are
    // in `report`, each naming the file and the JSON path).
    std::optional<Model> Load(std::string_view name, ContentReport& report);
    // The mesh a name gives ("Palm" or "Suitcase/Lid"); null with `error` set when it cannot.
    MeshLibrary::MeshPtr BuildMesh(std::string_view name, std::string& error);

private:
    ContentLibrary& content_;
};

}  // namespace platform
