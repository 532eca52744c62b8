/*
 * Registers the shadow with the render registry only while it is enabled, and reads its radius and
 * opacity from content.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderRegistry.h"
#include "platform/scene/FieldReader.h"

namespace platform {

void BlobShadow::OnEnable() { RenderRegistry::Get().Add(*this); }

void BlobShadow::OnDisable() { RenderRegistry::Get().Remove(*this); }

void BlobShadow::ReadFields(FieldReader& f) {
    f.Read("Radius", radius_);
    f.Read("Opacity", opacity_);
}

}  // namespace platform
