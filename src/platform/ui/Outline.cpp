#include "platform/ui/Outline.h"

#include "platform/scene/FieldReader.h"

namespace platform {

void Outline::ReadFields(FieldReader& f) {
    f.Read("EffectColor", effect_color_);
    f.Read("EffectDistance", effect_distance_);
    f.Read("UseGraphicAlpha", use_graphic_alpha_);
}

}  // namespace platform
