/*
 * Loads the two clip distances and checks them as a pair, since each can only be judged against
 * the other.
 */
#include "platform/camera/LensSettings.h"

#include "platform/scene/FieldReader.h"

namespace platform {

void ReadClipPlanes(FieldReader& fields, float& near_clip, float& far_clip) {
    fields.Read("NearClip", near_clip);
    fields.Read("FarClip", far_clip);
    // NaN in either fails this test too.
    if (near_clip > 0.0f && far_clip > near_clip) return;
    fields.ReportError("NearClip", "needs 0 < NearClip < FarClip; using 0.3 and 1000");
    near_clip = LensSettings{}.NearClip;
    far_clip = LensSettings{}.FarClip;
}

}  // namespace platform
