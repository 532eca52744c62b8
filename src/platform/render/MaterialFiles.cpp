/*
 * Connects the material library to content files: Install gives it a loader that owns its own
 * MaterialFiles, and Load turns one JSON document into a material. Errors gather in a report whose
 * joined text goes back to the library.
 */
#include "platform/render/MaterialFiles.h"

#include <string>

#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

void MaterialFiles::Install(MaterialLibrary& materials, ContentLibrary& content) {
    materials.SetLoader(
        [files = MaterialFiles(content)](std::string_view name, std::string& error) mutable {
            ContentReport report;
            std::shared_ptr<Material> material = files.Load(name, report);
            error += report.JoinedErrors();
            return material;
        });
}

std::shared_ptr<Material> MaterialFiles::Load(std::string_view name, ContentReport& report) {
    const auto document =
        LoadObjectDocument(content_, Folder, name, "an object of material fields", report);
    if (!document) return nullptr;
    const JsonLocation file{document->DisplayPath, ""};
    // Starts with the file's name, so a document without "Name" passes the name check below.
    auto material = std::make_shared<Material>(document->Name);
    // The caller's report may already hold errors; only those added while reading this material
    // make the load fail.
    const std::size_t errors_before = report.Errors().size();
    JsonFieldReader fields(document->Root, file, report);
    material->ReadFields(fields);
    // Has to follow ReadFields, or every field would count as unread.
    fields.WarnUnread();
    if (material->Name() != document->Name) {
        report.Warning(file.Key("Name"), "the material is called '" + material->Name() +
                                             "' but its file '" + document->Name +
                                             "': the file name is what counts");
        material->SetName(document->Name);
    }
    if (report.Errors().size() != errors_before) return nullptr;
    return material;
}

}  // namespace platform
