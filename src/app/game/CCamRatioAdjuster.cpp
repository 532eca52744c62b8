/*
 * Writes a field of view into a virtual camera's lens, worked out from the screen's height divided
 * by its width. Awake publishes the component through Instance, and AdjustCamRatio then works on
 * whichever camera a caller hands it. An override entry that matches the screen wins; otherwise
 * the mode's formula decides, and it may leave the lens as it is.
 */
#include "app/game/CCamRatioAdjuster.h"

#include <optional>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

void CCamRatioAdjuster::ReadFields(platform::FieldReader& fields) {
    fields.ReadEnum("CamAdjusterMode", CamAdjusterMode,
                    {{ECamAdjusterMode::WidthAndHeightRef, "WidthAndHeightRef"},
                     {ECamAdjusterMode::OnlyWidth, "OnlyWidth"},
                     {ECamAdjusterMode::OnlyHeight, "OnlyHeight"}});
    // The list is emptied only when the scene names the field, so the entries read next replace
    // the old ones instead of adding to them, and without the field the list stays as it was.
    if (fields.Has("OverridedAspectRatioEntities")) OverridedAspectRatioEntities.clear();
    fields.ReadArray("OverridedAspectRatioEntities",
                     [this](platform::FieldReader& entry, std::size_t) {
                         COverridedAspectRatioEntity e;
                         entry.Read("FieldOfView", e.FieldOfView);
                         entry.Read("MinFOVLimit", e.MinFOVLimit);
                         entry.Read("MaxFOVLimit", e.MaxFOVLimit);
                         OverridedAspectRatioEntities.push_back(e);
                     });
}

void CCamRatioAdjuster::Awake() { Instance = platform::Ref<CCamRatioAdjuster>(this); }

const COverridedAspectRatioEntity* CCamRatioAdjuster::FindOverride(float aspect) const {
    for (const COverridedAspectRatioEntity& e : OverridedAspectRatioEntities) {
        // The limits are compared with height / width, not with an angle, and both ends count:
        // limits of 2.0 and 2.3 take in a 1080 x 2400 screen (2.22).
        if (e.MinFOVLimit <= aspect && aspect <= e.MaxFOVLimit) return &e;
    }
    return nullptr;
}

void CCamRatioAdjuster::AdjustCamRatio(platform::VirtualCamera* cam) {
    if (!EnableAdjuster) return;
    if (!cam) {
        platform::Log::Error("Cannot find virtual camera");
        return;
    }
    const platform::Screen& screen = GetWorld().GetScreen();
    // A zero width would be a divisor below, and a zero height would give a field of view of 0 in
    // WidthAndHeightRef mode, so the lens keeps its value instead.
    if (screen.Width <= 0 || screen.Height <= 0) {
        platform::Log::Error("CCamRatioAdjuster: the screen has no size (" +
                             std::to_string(screen.Width) + " x " + std::to_string(screen.Height) +
                             ")");
        return;
    }
    const float aspect = static_cast<float>(screen.Height) / static_cast<float>(screen.Width);

    if (const COverridedAspectRatioEntity* fixed = FindOverride(aspect)) {
        cam->Lens().FieldOfViewDeg = fixed->FieldOfView;
        return;
    }

    if (const std::optional<float> fov = FieldOfViewForMode(aspect, screen.Width)) {
        cam->Lens().FieldOfViewDeg = *fov;
    }
}

std::optional<float> CCamRatioAdjuster::FieldOfViewForMode(float aspect, int screen_width) const {
    const platform::Camera* main = platform::Camera::Main(GetWorld());
    const bool orthographic = main && main->Orthographic();
    const float default_aspect =
        static_cast<float>(DefaultScreenHeight) / static_cast<float>(DefaultScreenWidth);
    // With the default settings WidthAndHeightRef turns 1080 x 2400 into 2.222 * 60 / 1.778 = 75
    // degrees, while 1080 x 1920 gives the 60 back.
    switch (CamAdjusterMode) {
        case ECamAdjusterMode::WidthAndHeightRef:
            // An orthographic main camera scales the size the same way, and the result lands in
            // the field of view all the same.
            return aspect * (orthographic ? DefaultCamSize : DefaultCamFOW) / default_aspect;
        case ECamAdjusterMode::OnlyWidth:
            if (orthographic) return std::nullopt;
            // Only the width in pixels counts here: 1080 gives 60 degrees and 1440 gives 45.
            return DefaultCamFOW * static_cast<float>(DefaultScreenWidth) /
                   static_cast<float>(screen_width);
        case ECamAdjusterMode::OnlyHeight:
            break;
    }
    return std::nullopt;
}
