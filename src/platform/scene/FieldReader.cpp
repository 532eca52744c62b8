/*
 * Checks a float's range after the virtual Read, so a default left by an absent field is checked
 * and clamped too.
 */
#include "platform/scene/FieldReader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ValueText.h"

namespace platform {

void FieldReader::ReadClamped(std::string_view name, float& value, float lo, float hi) {
    Read(name, value);
    if (value >= lo && value <= hi) return;
    ReportError(name, "must lie in [" + NumberText(lo) + ", " + NumberText(hi) + "]; clamped");
    // std::clamp would return NaN unchanged.
    value = std::isnan(value) ? lo : std::clamp(value, lo, hi);
}

}  // namespace platform
