/*
 * Reads a model document part by part, building the shape of a part into its mesh as soon as its
 * fields are read. Problems go to the report and reading carries on, so that one run can list many
 * of them; Read gives the model only when no error was added. Parent names wait in `sources_`,
 * which runs index for index with the model's parts, until the whole list is read and
 * ResolveParents can turn them into indices.
 */
#include "platform/render/model/ModelLoader.h"

#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/model/MeshBuilder.h"
#include "platform/render/model/ModelShapes.h"

namespace platform {

namespace {
constexpr const char* PrimitiveNames =
    "box, roundedBox, cylinder, cone, sphere, capsule, torus, wedge, lathe, extrusion";

// "%g" keeps messages short: 0.5 prints as "0.5", where std::to_string would give "0.500000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

bool IsPointOf(const ContentJson& value, int n) {
    if (!value.is_array() || value.size() != static_cast<std::size_t>(n)) return false;
    for (const ContentJson& e : value) {
        // The size is checked as a double, before anything is read as a float: 1e39 is a valid
        // JSON number but lies beyond the largest float, about 3.4e38.
        if (!e.is_number() || std::fabs(e.get<double>()) > std::numeric_limits<float>::max()) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::optional<Model> ModelLoader::Read(const ContentDocument& document) {
    // The report may already hold errors, such as those of the palette file, which ModelLibrary
    // loads into the same report. Only errors added from here on reject the model.
    errors_before_ = report_.Errors().size();
    sources_.clear();
    const JsonLocation file{document.DisplayPath, ""};
    if (!document.Root.is_object()) {
        report_.Error(file, "expected a model object, got " + DescribeJson(document.Root));
        return std::nullopt;
    }
    Model model;
    model.Name = document.Name;
    JsonFieldReader top(document.Root, file, report_);
    // Starts as the document's name, so that the warning below is only about a file that gives a
    // different one.
    std::string name = document.Name;
    top.Read("name", name);
    if (name != document.Name) {
        report_.Warning(file.Key("name"), "the model is called '" + name + "' but its file '" +
                                              document.Name + "': the file name is what counts");
    }
    if (!top.Has("parts")) report_.Error(file.Key("parts"), "missing: a model needs its parts");
    // The raw JSON of the part goes along with its reader, because Points reads its lists from it
    // directly. The cast relies on `top` handing out readers of its own kind.
    top.ReadArray("parts", [&](FieldReader& fields, std::size_t i) {
        ReadPart(static_cast<JsonFieldReader&>(fields), document.Root.at("parts").at(i), model);
    });
    if (top.Has("parts") && document.Root.at("parts").empty()) {
        report_.Error(file.Key("parts"), "a model needs at least one part");
    }
    top.WarnUnread();
    // Runs after the last part is read, so that a part may name a parent further down the list,
    // and before the error count is compared, so that a bad parent rejects the model too.
    ResolveParents(model);
    if (report_.Errors().size() > errors_before_) return std::nullopt;
    return model;
}

void ModelLoader::ReadPart(JsonFieldReader& fields, const ContentJson& json, Model& model) {
    ModelPart part;
    fields.Read("name", part.Name);
    if (!part.Name.empty()) {
        // This part is not in the model yet, so only earlier parts can match. Names must be unique
        // because parents and mesh names such as "Suitcase/Lid" are looked up by them.
        if (const int other = model.FindPart(part.Name); other >= 0) {
            fields.ReportError("name", "another part (" +
                                           sources_[static_cast<std::size_t>(other)].Where.Pointer +
                                           ") has this name");
        }
    }
    // Stays empty when the field is missing, and ReadShape passes over an empty name, so the
    // missing primitive is not reported again as an unknown one.
    std::string primitive;
    if (!fields.Has("primitive")) {
        fields.ReportError(
            "primitive", std::string("missing: a part needs a primitive (") + PrimitiveNames + ")");
    }
    fields.Read("primitive", primitive);
    fields.Read("position", part.Position);
    fields.Read("rotation", part.Rotation);
    fields.Read("scale", part.Scale);
    fields.Read("joint", part.Joint);
    std::string parent;
    fields.Read("parent", parent);
    Vec3 offset(0.0f);
    fields.Read("offset", offset);

    // The builder fills part.Shape, so the part may only be moved into the model once ReadShape is
    // done with it.
    MeshBuilder builder(part.Shape);
    // The offset goes into the shape's points and is not kept in the part. A cylinder of height 4
    // spans y -2 to 2; with the offset [0, 2, 0] it spans 0 to 4 and so stands on the part's
    // origin.
    builder.SetTransform(glm::translate(Mat4(1.0f), offset));
    ReadColor(fields, builder);
    ReadShape(fields, json, primitive, builder);
    model.Parts.push_back(std::move(part));
    // Pushed together with the part, whatever errors it had: ResolveParents, HasLoop and the
    // duplicate name message use a part's index to find its source.
    sources_.push_back({fields.Where(), parent});
}

void ModelLoader::ReadColor(FieldReader& fields, MeshBuilder& builder) {
    if (!fields.Has("color")) return;
    std::string text;
    fields.Read("color", text);
    // Resolve writes the colour only when it succeeds, so after a bad text the part is built in
    // white and its other fields are still checked.
    Vec4 color(1.0f);
    std::string problem;
    if (!text.empty() && !palettes_.Resolve(text, color, problem)) {
        fields.ReportError("color", problem);
    }
    builder.SetColor(color);
}

void ModelLoader::ReadShape(JsonFieldReader& fields, const ContentJson& json,
                            const std::string& primitive, MeshBuilder& out) {
    if (primitive == "box") {
        ModelShapes::Box(out, Size(fields, primitive));
    } else if (primitive == "roundedBox") {
        const Vec3 size = Size(fields, primitive);
        float radius = Positive(fields, "radius", primitive);
        // A larger radius would leave the box a negative core in RoundedBox. For the size [1, 0.4,
        // 2] the limit is 0.2.
        const float limit = 0.5f * std::min({size.x, size.y, size.z});
        if (radius > limit) {
            fields.ReportError("radius", "must be at most half the smallest side (" +
                                             Number(limit) + "), got " + Number(radius));
            // The model is already rejected by the error, but the shape is still built, so it gets
            // a radius it can work with.
            radius = limit;
        }
        // Per quarter circle: a few steps already look round.
        ModelShapes::RoundedBox(out, size, radius,
                                Segments(fields, "segments", 3, 1, ModelShapes::MaxSegments / 4));
    } else if (primitive == "cylinder" || primitive == "cone") {
        const float radius = Positive(fields, "radius", primitive);
        const float height = Positive(fields, "height", primitive);
        // A cylinder is a cone with two equal radii. A cone without "topRadius" ends in a point;
        // with one it is cut off flat.
        const float top = primitive == "cone" ? NotNegative(fields, "topRadius", 0.0f) : radius;
        ModelShapes::Cylinder(out, radius, top, height,
                              Segments(fields, "segments", ModelShapes::DefaultSegments));
    } else if (primitive == "sphere") {
        const float radius = Positive(fields, "radius", primitive);
        ModelShapes::Sphere(out, radius,
                            Segments(fields, "segments", ModelShapes::DefaultSegments));
    } else if (primitive == "capsule") {
        const float radius = Positive(fields, "radius", primitive);
        const float height = Positive(fields, "height", primitive);
        // The height counts both round caps, so a radius of 0.3 needs a height of at least 0.6, at
        // which no straight side is left.
        if (height < 2.0f * radius) {
            fields.ReportError("height", "must be at least twice the radius (" +
                                             Number(2.0f * radius) + "), got " + Number(height));
        }
        ModelShapes::Capsule(out, radius, height,
                             Segments(fields, "segments", ModelShapes::DefaultSegments));
    } else if (primitive == "torus") {
        const float radius = Positive(fields, "radius", primitive);
        const float tube = Positive(fields, "tube", primitive);
        // The tube's inner rim lies at radius - tube from the axis: 0.75 for a radius of 1 and a
        // tube of 0.25. At 0 or less the hole would be gone.
        if (tube >= radius) {
            fields.ReportError("tube", "must be smaller than the radius (" + Number(radius) +
                                           "), got " + Number(tube));
        }
        ModelShapes::Torus(out, radius, tube,
                           Segments(fields, "segments", ModelShapes::DefaultSegments),
                           Segments(fields, "tubeSegments", 8));
    } else if (primitive == "wedge") {
        ModelShapes::Wedge(out, Size(fields, primitive));
    } else if (primitive == "lathe") {
        const std::vector<Vec2> profile = Points<2>(fields, json, "profile", 2);
        // Points gives back either the whole list or nothing when one of its points is wrong, so
        // `i` is also the index in the JSON and the error names the right point.
        for (std::size_t i = 0; i < profile.size(); ++i) {
            if (profile[i].x < 0.0f) {
                report_.Error(fields.Where().Key("profile").Index(i),
                              "the distance from the axis (x) must not be negative, got " +
                                  Number(profile[i].x));
            }
        }
        bool closed = false;
        fields.Read("closed", closed);
        const int segments = Segments(fields, "segments", ModelShapes::DefaultSegments);
        float sweep_deg = 360.0f;
        fields.ReadChecked("sweep", sweep_deg, [](float v) -> std::optional<std::string> {
            if (v > 0.0f && v <= 360.0f) return std::nullopt;
            return "must lie in (0, 360] degrees, got " + Number(v);
        });
        // Points has reported a short or missing list but still returns it. Lathe takes the
        // profile's front and back, so an empty one must not get there.
        if (profile.size() >= 2) {
            ModelShapes::Lathe(out, profile, closed, segments, sweep_deg * Deg2Rad);
        }
    } else if (primitive == "extrusion") {
        const std::vector<Vec2> section = Points<2>(fields, json, "section", 3);
        const std::vector<Vec3> path = Points<3>(fields, json, "path", 2);
        bool capped = true;
        fields.Read("capped", capped);
        // The same guard as for the lathe: Extrusion needs a section with an area and a path with
        // two ends, and it subtracts 1 from the path's size.
        if (section.size() >= 3 && path.size() >= 2) {
            ModelShapes::Extrusion(out, section, path, capped);
        }
    } else if (!primitive.empty()) {
        fields.ReportError("primitive",
                           "unknown primitive '" + primitive + "' (" + PrimitiveNames + ")");
    }
}

// Reads a field the primitive cannot do without. A missing one is reported and read as 0, and the
// caller goes on, so that the part's remaining fields are checked as well. As in the other checked
// reads, the lambda returns nothing for a good value and the message for a bad one.
float ModelLoader::Positive(FieldReader& fields, std::string_view name,
                            const std::string& primitive) {
    if (!fields.Has(name)) {
        fields.ReportError(name, "missing: a " + primitive + " needs its " + std::string(name));
        return 0.0f;
    }
    float value = 0.0f;
    fields.ReadChecked(name, value, [](float v) -> std::optional<std::string> {
        if (v > 0.0f) return std::nullopt;
        return "must be greater than 0, got " + Number(v);
    });
    return value;
}

// Unlike Positive, takes a missing field as `fallback` without an error, and accepts 0.
float ModelLoader::NotNegative(FieldReader& fields, std::string_view name, float fallback) {
    float value = fallback;
    fields.ReadChecked(name, value, [](float v) -> std::optional<std::string> {
        if (v >= 0.0f) return std::nullopt;
        return "must not be negative, got " + Number(v);
    });
    return value;
}

// The three sides are checked together, so one message shows the whole size, whichever side is
// wrong.
Vec3 ModelLoader::Size(FieldReader& fields, const std::string& primitive) {
    if (!fields.Has("size")) {
        fields.ReportError("size", "missing: a " + primitive + " needs its size [x, y, z]");
        return Vec3(0.0f);
    }
    Vec3 size(0.0f);
    fields.ReadChecked("size", size, [](const Vec3& s) -> std::optional<std::string> {
        if (s.x > 0.0f && s.y > 0.0f && s.z > 0.0f) return std::nullopt;
        return "every side must be greater than 0, got [" + Number(s.x) + ", " + Number(s.y) +
               ", " + Number(s.z) + "]";
    });
    return size;
}

// Both limits are allowed values. They apply to what the file gives; `fallback` is not checked
// here, so a caller must pass one that suits its shape.
int ModelLoader::Segments(FieldReader& fields, std::string_view name, int fallback, int minimum,
                          int maximum) {
    int value = fallback;
    fields.ReadChecked(name, value, [minimum, maximum](int v) -> std::optional<std::string> {
        if (v >= minimum && v <= maximum) return std::nullopt;
        return "must lie in [" + std::to_string(minimum) + ", " + std::to_string(maximum) +
               "], got " + std::to_string(v);
    });
    return value;
}

// Reads a list of N-number points from `json`, which must be the object that `fields` reads. One
// bad point empties the result, since a shape with a point left out would be a different shape. A
// list that is merely too short is reported and returned as it is, so callers check the size
// before building.
template <int N>
std::vector<glm::vec<N, float>> ModelLoader::Points(JsonFieldReader& fields,
                                                    const ContentJson& json, std::string_view name,
                                                    std::size_t minimum) {
    std::vector<glm::vec<N, float>> points;
    if (!fields.Has(name)) {
        fields.ReportError(name, "missing: needs at least " + std::to_string(minimum) + " points");
        return points;
    }
    const ContentJson& list = json.at(std::string(name));
    const JsonLocation where = fields.Where().Key(name);
    if (!list.is_array()) {
        fields.ReportError(name, "expected an array of points, got " + DescribeJson(list));
        return points;
    }
    bool all_read = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!IsPointOf(list[i], N)) {
            report_.Error(where.Index(i), "expected an array of " + std::to_string(N) +
                                              " numbers, got " + DescribeJson(list[i]));
            all_read = false;
            continue;
        }
        glm::vec<N, float> point;
        for (int c = 0; c < N; ++c) point[c] = list[i][static_cast<std::size_t>(c)].get<float>();
        points.push_back(point);
    }
    // Skipped after a bad point, which has its own error: with [0, 0], "x", [1, 1] the report
    // names index 1 and does not also complain about the count.
    if (all_read && points.size() < minimum) {
        fields.ReportError(name, "needs at least " + std::to_string(minimum) + " points, got " +
                                     std::to_string(points.size()));
    }
    if (!all_read) points.clear();
    return points;
}

void ModelLoader::ResolveParents(Model& model) {
    for (std::size_t i = 0; i < model.Parts.size(); ++i) {
        const std::string& parent = sources_[i].ParentName;
        if (parent.empty()) continue;
        const int found = model.FindPart(parent);
        if (found < 0) {
            report_.Error(sources_[i].Where.Key("parent"),
                          "no part named '" + parent + "' in this model");
        }
        // An unknown parent leaves -1 here, which HasLoop takes as the end of the chain, just like
        // a part without a parent.
        model.Parts[i].Parent = found;
    }
    // The loops are all found before one is cut. With A under B and B under A, cutting A at once
    // would end B's chain at A, and B would no longer be reported.
    std::vector<std::size_t> in_loop;
    for (std::size_t i = 0; i < model.Parts.size(); ++i) {
        if (HasLoop(model, i)) in_loop.push_back(i);
    }
    // Cut the loops, so that nothing walking up the parents runs forever.
    for (std::size_t i : in_loop) model.Parts[i].Parent = -1;
}

// Walks up from `part` and reports a loop only when the walk comes back to `part` itself. A part
// that merely hangs below a loop gives false: with C under A, and A and B under each other, the
// walk from C goes A, B, A and stops after three steps, the number of parts. That limit is enough,
// as a loop cannot hold more parts than the model has.
bool ModelLoader::HasLoop(const Model& model, std::size_t part) {
    std::string chain = model.Parts[part].Name;
    int p = model.Parts[part].Parent;
    for (std::size_t steps = 0; p >= 0 && steps < model.Parts.size(); ++steps) {
        chain += " -> " + model.Parts[static_cast<std::size_t>(p)].Name;
        if (static_cast<std::size_t>(p) == part) {
            report_.Error(sources_[part].Where.Key("parent"), "parent loop: " + chain);
            return true;
        }
        p = model.Parts[static_cast<std::size_t>(p)].Parent;
    }
    return false;
}

}  // namespace platform
