#pragma once
// Reads a model file into a Model:
//   { "name": "Palm",
//     "parts": [ { "name": "Trunk", "primitive": "cylinder", "radius": 0.2, "height": 4,
//                  "color": "summer.bark", "position": [0, 2, 0] }, ... ] }
// Every problem names the file, the JSON path and what is wrong (see docs/content-format.md).
#include <optional>

#include "platform/render/model/Model.h"
#include "platform/render/model/ModelPalettes.h"
#include "platform/render/model/ModelShapes.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"
#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

class MeshBuilder;

class ModelLoader {
public:
    ModelLoader(const ModelPalettes& palettes, ContentReport& report)
        : palettes_(palettes), report_(report) {}

    // Nothing when the file has an error (all of them are in the report).
    std::optional<Model> Read(const ContentDocument& document);

private:
    struct PartSource {
        JsonLocation Where;
        std::string ParentName;
    };

    void ReadPart(JsonFieldReader& fields, const ContentJson& json, Model& model);
    void ReadColor(FieldReader& fields, MeshBuilder& builder);
    void ReadShape(JsonFieldReader& fields, const ContentJson& json, const std::string& primitive,
                   MeshBuilder& builder);
    void ResolveParents(Model& model);
    bool HasLoop(const Model& model, std::size_t part);

    // Shape fields: missing or wrong ones are reported and read as nothing.
    float Positive(FieldReader& fields, std::string_view name, const std::string& primitive);
    float NotNegative(FieldReader& fields, std::string_view name, float fallback);
    Vec3 Size(FieldReader& fields, const std::string& primitive);
    int Segments(FieldReader& fields, std::string_view name, int fallback,
                 int minimum = ModelShapes::MinSegments, int maximum = ModelShapes::MaxSegments);
    template <int N>
    std::vector<glm::vec<N, float>> Points(JsonFieldReader& fields, const ContentJson& json,
                                           std::string_view name, std::size_t minimum);

    const ModelPalettes& palettes_;
    ContentReport& report_;
    std::vector<PartSource> sources_;
    std::size_t errors_before_ = 0;
};

}  // namespace platform
