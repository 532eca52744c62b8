#pragma once
// Draws its object's track: when it wakes, builds the road mesh from the TrackSplineComponent
// beside it (listed before it, so that the spline is built), adds it to the mesh library under
// a name of its own and points the object's MeshRenderer (added when missing) at it. The mesh
// goes with the object.
//
// Fields: "Width", "CurbWidth", "CurbHeight", "Thickness", "StepMeter", "StripeMeter",
// "LineWidth" (metres) and "RoadColor", "LineColor", "CurbColor", "CurbAltColor", "SideColor"
// (as model colours: "#RRGGBB" or "summer.sand").
#include <string>

#include "platform/render/track/TrackRoadMesh.h"
#include "platform/scene/Component.h"

namespace platform {

class TrackRoad : public Component {
public:
    void ReadFields(FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    const TrackRoadStyle& Style() const { return style_; }
    // The road's name in the mesh library; empty until it is built.
    const std::string& MeshName() const { return mesh_name_; }

private:
    void ReadColor(FieldReader& fields, const char* name, Vec4& color);

    TrackRoadStyle style_;
    std::string mesh_name_;
};

}  // namespace platform
