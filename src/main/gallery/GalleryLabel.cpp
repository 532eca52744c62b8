/*
 * Builds a caption as one new child object carrying a rect, a text and an outline, and returns it
 * so that the caller can keep or remove it. The object is named after its text.
 */
#include "main/gallery/GalleryLabel.h"

#include "platform/scene/World.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::Vec2;
using platform::Vec4;

platform::SceneObject& GalleryLabel::Add(platform::World& world, platform::SceneObject& parent,
                                         const std::string& text, const Vec2& anchor, int font_size,
                                         const Vec2& size) {
    platform::SceneObject& label = world.CreateObject(text, &parent);
    auto& rect = label.AddComponent<platform::RectTransform>();
    rect.SetAnchorMin(anchor);
    // Equal minimum and maximum anchors pin the rect to a point, so `size` is its full size and
    // not a margin added to the parent's.
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    auto& caption = label.AddComponent<platform::Text>();
    caption.SetText(text);
    caption.SetFontSize(font_size);
    caption.SetColor(Vec4(1.0f));
    // The caption is only for show and must not catch pointer hits.
    caption.SetRaycastTarget(false);
    auto& outline = label.AddComponent<platform::Outline>();
    outline.SetEffectColor(Vec4(0.1f, 0.2f, 0.35f, 1.0f));
    outline.SetEffectDistance(Vec2(3.0f, -3.0f));
    return label;
}
