/*
 * Reads one gesture step from its fields and works out the viewport point the finger goes to. Flag
 * names are matched against a single table that also feeds the error text, so the names accepted
 * and the names reported cannot drift apart.
 */
#include "ui/hints/CTouchGestureAction.h"

#include <utility>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "ui/hints/CScreenPoints.h"

namespace {

using Flag = ETouchGestureActionType;
// A flag without an entry here cannot be set from the fields: its name would be reported as
// unknown.
constexpr std::pair<Flag, const char*> FlagNames[] = {
    {Flag::Move, "Move"},
    {Flag::Scale, "Scale"},
    {Flag::SetAlpha, "SetAlpha"},
    {Flag::ParticleOn, "ParticleOn"},
    {Flag::ParticleOff, "ParticleOff"},
    {Flag::TouchEffect, "TouchEffect"},
    {Flag::HoldEffect, "HoldEffect"},
    {Flag::TextOn, "TextOn"},
    {Flag::TextOff, "TextOff"},
    {Flag::OverrideText, "OverrideText"},
};

std::string KnownFlags() {
    std::string known;
    for (const auto& [flag, name] : FlagNames)
        known += (known.empty() ? "" : ", ") + std::string(name);
    return known;
}

}  // namespace

platform::Vec2 CTouchGestureAction::GetPosition(platform::World& world) const {
    if (const platform::Transform* at = ScenePosition.Get()) {
        // Position also serves as the fallback when the object is set but yields no viewport
        // point.
        if (const auto viewport = CScreenPoints::WorldToViewport(world, at->Position())) {
            return *viewport;
        }
    }
    return Position;
}

void CTouchGestureAction::ReadFields(platform::FieldReader& f) {
    if (f.Has("ActionType")) {
        std::vector<std::string> names;
        f.Read("ActionType", names);
        // Cleared only when the key is present, so fields without it keep the current flags. The
        // names are then combined: "Move" and "ParticleOn" give 1 | 8 = 9.
        ActionType = Flag::None;
        for (const std::string& name : names) {
            bool known = false;
            for (const auto& [flag, flag_name] : FlagNames) {
                if (name != flag_name) continue;
                ActionType = ActionType | flag;
                known = true;
            }
            // An unknown name is reported and skipped; the other names in the list still count.
            if (!known)
                f.ReportError("ActionType",
                              "unknown flag '" + name + "' (known: " + KnownFlags() + ")");
        }
    }
    f.Read("Position", Position);
    f.Read("Scale", Scale);
    f.Read("Alpha", Alpha);
    f.Read("Duration", Duration);
    f.Read("OverrideText", OverrideText);
}
