/*
 * Turns a mesh name into a mesh: BuildMesh splits the name at its first slash, Load reads that
 * model with freshly loaded palettes, and the model then gives its whole mesh or that of one part.
 * Problems gather in a ContentReport, which BuildMesh joins into one error text when there is no
 * model.
 */
#include "platform/render/model/ModelLibrary.h"

#include <memory>

#include "platform/render/model/ModelLoader.h"
#include "platform/render/model/ModelPalettes.h"

namespace platform {

namespace {
std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& e : errors) text += (text.empty() ? "" : "; ") + e;
    return text;
}
}  // namespace

void ModelLibrary::Install(MeshLibrary& meshes, ContentLibrary& content) {
    // The loader keeps its own ModelLibrary, but that holds only a reference to `content`, which
    // must therefore outlive the loader.
    meshes.SetLoader(
        [library = ModelLibrary(content)](std::string_view name, std::string& error) mutable {
            return library.BuildMesh(name, error);
        });
}

std::optional<Model> ModelLibrary::Load(std::string_view name, ContentReport& report) {
    if (name == ModelPalettes::FileName) {
        report.Error(content_.DisplayPath(Folder, name) + ": holds the palettes, not a model");
        return std::nullopt;
    }
    std::string error;
    const auto document = content_.Load(Folder, name, error);
    if (!document) {
        report.Error(error);
        return std::nullopt;
    }
    ModelPalettes palettes;
    palettes.Load(content_, report);
    return ModelLoader(palettes, report).Read(*document);
}

MeshLibrary::MeshPtr ModelLibrary::BuildMesh(std::string_view name, std::string& error) {
    // Without a slash `find` gives npos, and substr(0, npos) is the whole name, so "Palm" needs no
    // case of its own here.
    const std::size_t slash = name.find('/');
    const std::string_view model_name = name.substr(0, slash);
    ContentReport report;
    const std::optional<Model> model = Load(model_name, report);
    if (!model) {
        error = JoinErrors(report.Errors());
        return nullptr;
    }
    auto mesh = std::make_shared<MeshData>();
    if (slash == std::string_view::npos) {
        *mesh = model->WholeMesh();
        return mesh;
    }
    const std::string_view part_name = name.substr(slash + 1);
    const int part = model->FindPart(part_name);
    if (part < 0) {
        error = content_.DisplayPath(Folder, model_name) + ": no part named '" +
                std::string(part_name) + "'";
        return nullptr;
    }
    *mesh = model->PartMesh(part);
    return mesh;
}

}  // namespace platform
