/*
 * Turns scene fields into a road style, and that style into a mesh. ReadFields has to run before
 * Awake, since it fills style_; Awake then builds the geometry from the neighbouring spline,
 * registers it under a unique name and hands that name to the renderer. mesh_name_ links Awake to
 * OnDestroy, which takes the library entry out again.
 */
#include "platform/render/track/TrackRoad.h"

#include <memory>
#include <optional>

#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelPalettes.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/spline/TrackSplineComponent.h"

namespace platform {

namespace {
// Width, StepMeter and StripeMeter are divisors when the mesh is built, so zero is refused too;
// NaN fails the comparison and gets the message as well.
std::optional<std::string> NotPositive(float v) {
    if (v > 0.0f) return std::nullopt;
    return std::string("must be greater than 0");
}
std::optional<std::string> Negative(float v) {
    if (v >= 0.0f) return std::nullopt;
    return std::string("must not be negative");
}

// Tells every road its own mesh name, however many levels are loaded at once.
std::string NextMeshName(const std::string& object) {
    static unsigned long next = 0;
    return "TrackRoad:" + object + "#" + std::to_string(++next);
}
}  // namespace

void TrackRoad::ReadColor(FieldReader& fields, const char* name, Vec4& color) {
    // An absent field leaves the default colour from TrackRoadStyle in place.
    if (!fields.Has(name)) return;
    std::string text;
    fields.Read(name, text);
    ContentReport palette_problems;
    ModelPalettes palettes;
    palettes.Load(ContentLibrary::Default(), palette_problems);
    std::string problem;
    if (!palettes.Resolve(text, color, problem)) fields.ReportError(name, problem);
}

void TrackRoad::ReadFields(FieldReader& f) {
    f.ReadChecked("Width", style_.Width, NotPositive);
    f.ReadChecked("CurbWidth", style_.CurbWidth, Negative);
    f.ReadChecked("CurbHeight", style_.CurbHeight, Negative);
    f.ReadChecked("Thickness", style_.Thickness, Negative);
    f.ReadChecked("StepMeter", style_.StepMeter, NotPositive);
    f.ReadChecked("StripeMeter", style_.StripeMeter, NotPositive);
    f.ReadChecked("LineWidth", style_.LineWidth, Negative);
    ReadColor(f, "RoadColor", style_.RoadColor);
    ReadColor(f, "LineColor", style_.LineColor);
    ReadColor(f, "CurbColor", style_.CurbColor);
    ReadColor(f, "CurbAltColor", style_.CurbAltColor);
    ReadColor(f, "SideColor", style_.SideColor);
}

void TrackRoad::Awake() {
    const TrackSplineComponent* track = TrackSplineComponent::BuiltBeside(*this, "TrackRoad");
    if (!track) return;
    // Baked once: the road goes into the object's own frame with the transform the object has at
    // this moment.
    auto mesh = std::make_shared<MeshData>(
        TrackRoadMesh::Build(track->Spline(), style_, GetTransform().WorldToLocalMatrix()));
    mesh_name_ = NextMeshName(Name());
    MeshLibrary::Default().Add(mesh_name_, std::move(mesh));
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = &GetSceneObject().AddComponent<MeshRenderer>();
    renderer->SetMeshName(mesh_name_);
}

void TrackRoad::OnDestroy() {
    // The name is still empty when Awake found no spline to build from, and then there is no entry
    // to remove.
    if (!mesh_name_.empty()) MeshLibrary::Default().Remove(mesh_name_);
}

}  // namespace platform
