#pragma once
// A UI image: a sprite (by name: one of the SpriteShapes, such as "Star"; any other name, or
// none, draws a plain rectangle in the colour), drawn whole or,
// as a Filled image, only up to FillAmount along its fill method (a horizontal or vertical bar,
// or a radial sweep), with square or rounded corners. FillAmount is clamped to 0..1.
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { Change(sprite_, std::move(sprite)); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    float FillAmount() const { return fill_amount_; }
    void SetFillAmount(float amount);
    FillMethod Method() const { return fill_method_; }
    void SetFillMethod(FillMethod method) { Change(fill_method_, method); }
    // Where the fill starts: 0 left / bottom / top for the radial sweep, 1 the other side.
    int FillOrigin() const { return fill_origin_; }
    void SetFillOrigin(int origin) { Change(fill_origin_, origin); }
    bool FillClockwise() const { return fill_clockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fill_clockwise_, clockwise); }
    bool PreserveAspect() const { return preserve_aspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserve_aspect_, preserve); }

    // Radius of the rounded corners in canvas units (0: square corners).
    float CornerRadius() const { return corner_radius_; }
    void SetCornerRadius(float radius);  // negative and NaN radii become 0

    // Fields: Graphic's, "Sprite", "ImageType" (Simple, Sliced, Filled), "FillAmount",
    // "FillMethod" (Horizontal, Vertical, Radial360), "FillOrigin", "FillClockwise",
    // "PreserveAspect", "CornerRadius".
    void ReadFields(FieldReader& fields) override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    float fill_amount_ = 1.0f;
    FillMethod fill_method_ = FillMethod::Horizontal;
    int fill_origin_ = 0;
    bool fill_clockwise_ = true;
    bool preserve_aspect_ = false;
    float corner_radius_ = 0.0f;
};

}  // namespace platform
