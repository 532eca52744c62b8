/*
 * Turns the world's UI into one cached draw list in two passes. Collecting walks the canvases and
 * records, for each visible graphic, an item with what decides its look; painting turns the
 * recorded items into geometry. Fresh items are compared with those last painted, and the list is
 * rebuilt, with its revision raised, only when they differ. The working vectors are members so
 * that their storage carries over from frame to frame.
 */
#include "platform/ui/draw/UiPainter.h"

#include <algorithm>
#include <optional>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleSystem.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/draw/FontAtlas.h"
#include "platform/ui/draw/ImagePainter.h"
#include "platform/ui/draw/ParticlePainter.h"
#include "platform/ui/draw/TextPainter.h"
#include "platform/ui/draw/UiDrawWriter.h"

namespace platform {

namespace {

bool SameRect(const Rect& a, const Rect& b) { return a.Min == b.Min && a.Max == b.Max; }

// The alpha the canvas groups on one object leave for it and its subtree.
float AlphaAt(const UiTree& tree, const UiTree::Node& node, float from_above) {
    float alpha = from_above;
    // Groups apply in stored order: with 0.5 from above, a group of 0.8 leaves 0.4, while one that
    // ignores its parents leaves 0.8 and discards what came before it, earlier groups on the same
    // object included.
    for (std::uint32_t i = 0; i < node.GroupCount; ++i) {
        const CanvasGroup& group = *tree.Groups()[node.FirstGroup + i];
        if (!group.IsEnabled()) continue;
        alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
    }
    return alpha;
}

}  // namespace

// Decides whether the cached list is reused, so a new field that affects painting must be compared
// here, or its change would not reach the screen.
bool UiPainter::Item::operator==(const Item& o) const {
    return Source == o.Source && What == o.What && Revision == o.Revision &&
           ToScreen == o.ToScreen && SameRect(Area, o.Area) && Color == o.Color &&
           OutlineColor == o.OutlineColor && OutlineDistance == o.OutlineDistance;
}

UiPainter::UiPainter() {
    list_.Atlas = &FontAtlas::Baked().Image();
    Text::SetMeasure([](std::string_view text, int font_size) {
        return FontAtlas::Baked().Measure(text, font_size);
    });
}

UiPainter::~UiPainter() { Text::SetMeasure({}); }

const UiDrawList& UiPainter::BuildUiDrawList(World& world) {
    Collect(world);
    // Without the flag an empty first frame would equal the empty painted_ and return before Paint
    // had run once.
    if (painted_once_ && items_ == painted_) return list_;
    // The swap keeps both buffers: items_ takes over the old storage, which the next Collect
    // clears and refills.
    painted_.swap(items_);
    items_.reserve(painted_.size());  // so that the next, unchanged frame allocates nothing
    painted_once_ = true;
    Paint();
    ++list_.Revision;
    return list_;
}

void UiPainter::Collect(World& world) {
    items_.clear();
    Canvas::RootCanvasesFrontToBack(world, canvases_);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) CollectCanvas(**it);
}

void UiPainter::CollectCanvas(Canvas& canvas) {
    canvas.SyncChangedLayout();
    const std::optional<Mat4> world_to_screen = canvas.WorldToScreen();
    if (!world_to_screen) return;
    const UiTree& tree = canvas.Tree();
    const auto& nodes = tree.Nodes();
    // The scratch arrays only grow. Values left by a larger canvas do not matter, since a parent's
    // slot is written before its children read it.
    if (alpha_.size() < nodes.size()) {
        alpha_.resize(nodes.size());
        active_.resize(nodes.size());
    }
    const SceneObject* above = canvas.GetSceneObject().Parent();
    const float root_alpha = above ? CanvasGroup::EffectiveAlpha(*above) : 1.0f;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const UiTree::Node& node = nodes[i];
        const bool parent_active = node.Parent < 0 || active_[node.Parent];
        // Both values are stored even for nodes that draw nothing, because children read them: an
        // inactive node hides its subtree, a disabled graphic only itself.
        active_[i] = parent_active && node.Object->ActiveSelf();
        alpha_[i] = AlphaAt(tree, node, node.Parent < 0 ? root_alpha : alpha_[node.Parent]);
        const Graphic* graphic = node.GetGraphic();
        if (!active_[i] || !graphic || !graphic->IsEnabled() || !node.Rect) continue;
        Item item;
        item.Source = graphic;
        item.What = node.AsText ? Kind::Text : node.AsParticles ? Kind::Particles : Kind::Image;
        item.Revision = graphic->Revision();
        // Particle positions are already in world space; the object's own matrix would move them a
        // second time.
        item.ToScreen = item.What == Kind::Particles
                            ? *world_to_screen
                            : *world_to_screen * node.Object->GetTransform().LocalToWorldMatrix();
        item.Area = node.Rect->LocalRect();
        item.Color = graphic->Color();
        // A colour alpha of 0.8 under a group alpha of 0.5 gives 0.4, and an outline that uses the
        // graphic's alpha is multiplied by this faded value.
        item.Color.a *= alpha_[i];
        if (node.Effect && node.Effect->IsEnabled()) {
            item.OutlineColor = node.Effect->EffectColor();
            if (node.Effect->UseGraphicAlpha()) item.OutlineColor.a *= item.Color.a;
            item.OutlineDistance = node.Effect->EffectDistance();
        }
        items_.push_back(item);
    }
}

void UiPainter::Paint() {
    list_.Clear();
    UiDrawWriter writer(list_);
    for (const Item& item : painted_) {
        writer.SetTransform(item.ToScreen);
        const bool outlined = item.OutlineDistance != Vec2(0.0f) && item.OutlineColor.a > 0.0f;
        if (item.What == Kind::Particles) {
            ParticlePainter::Paint(writer, static_cast<const UiParticleSystem&>(*item.Source),
                                   item.Color);
            continue;
        }
        if (item.What == Kind::Text) {
            // The ring around text has a single width, so the larger axis decides: a distance of
            // (1, -2) gives 2.
            const float width = outlined ? std::max(std::abs(item.OutlineDistance.x),
                                                    std::abs(item.OutlineDistance.y))
                                         : 0.0f;
            TextPainter::Paint(writer, static_cast<const Text&>(*item.Source), item.Area,
                               item.Color, outlined ? item.OutlineColor : Vec4(0.0f), width);
            continue;
        }
        // The cast relies on the Kind chosen in CollectCanvas, where a graphic that is neither
        // text nor particles is taken for an Image.
        const auto& image = static_cast<const Image&>(*item.Source);
        if (outlined) {
            const Vec2 d = item.OutlineDistance;
            // The four shifted copies go first so that the image itself covers their middle.
            for (const Vec2 shift :
                 {Vec2(d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, d.y), Vec2(-d.x, -d.y)}) {
                ImagePainter::Paint(writer, image, {item.Area.Min + shift, item.Area.Max + shift},
                                    item.OutlineColor);
            }
        }
        ImagePainter::Paint(writer, image, item.Area, item.Color);
    }
}

}  // namespace platform
