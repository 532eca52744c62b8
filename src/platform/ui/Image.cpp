/*
 * Keeps an image's fill and corner values in range. The setters go through Change, so only a real
 * difference raises the revision, while ReadFields writes the fields directly.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/scene/FieldReader.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    // NaN must not be stored: it never equals itself, so Change would raise the revision on every
    // call.
    Change(fill_amount_, std::isnan(amount) ? 0.0f : Clamp01(amount));
}

void Image::SetCornerRadius(float radius) { Change(corner_radius_, radius > 0.0f ? radius : 0.0f); }

void Image::ReadFields(FieldReader& f) {
    Graphic::ReadFields(f);
    f.Read("Sprite", sprite_);
    f.ReadEnum("ImageType", type_,
               {{ImageType::Simple, "Simple"},
                {ImageType::Sliced, "Sliced"},
                {ImageType::Filled, "Filled"}});
    f.ReadClamped("FillAmount", fill_amount_, 0.0f, 1.0f);
    f.ReadEnum("FillMethod", fill_method_,
               {{FillMethod::Horizontal, "Horizontal"},
                {FillMethod::Vertical, "Vertical"},
                {FillMethod::Radial360, "Radial360"}});
    f.Read("FillOrigin", fill_origin_);
    f.Read("FillClockwise", fill_clockwise_);
    f.Read("PreserveAspect", preserve_aspect_);
    f.Read("CornerRadius", corner_radius_);
    // Written as a negated >= so that NaN is caught as well as negative radii.
    if (!(corner_radius_ >= 0.0f)) {
        f.ReportError("CornerRadius", "must be 0 or more; using 0");
        corner_radius_ = 0.0f;
    }
}

}  // namespace platform
