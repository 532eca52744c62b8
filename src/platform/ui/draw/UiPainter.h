#pragma once
// The UI's draw source: walks the enabled root canvases back to front and, in each, the active
// graphics in tree order (parents before children, siblings in order), so that what the event
// system hits first is drawn last, on top. A UI particle effect draws its particles where they
// are in the world, wherever its own rect is. Colours carry the canvas groups' alpha; an Outline
// repeats an image's shape shifted by its distance behind it, and rings a text's glyphs. The
// list is built again only when something it shows changed (a graphic's revision, a rect, a
// placement on the screen, an alpha, an outline, the set of graphics); otherwise the same list
// with the same revision comes back, and nothing is allocated. While a painter lives, text
// layout measures with the baked font.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class Graphic;
class UiTree;

class UiPainter final : public UiDrawSource {
public:
    UiPainter();
    ~UiPainter() override;
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    const UiDrawList& BuildUiDrawList(World& world) override;

private:
    // What one graphic looks like this frame; equal items draw the same triangles.
    enum class Kind : unsigned char { Image, Text, Particles };
    struct Item {
        const Graphic* Source = nullptr;
        Kind What = Kind::Image;
        std::uint64_t Revision = 0;
        Mat4 ToScreen{1.0f};
        Rect Area;
        Vec4 Color{1.0f};
        Vec4 OutlineColor{0.0f};
        Vec2 OutlineDistance{0.0f};
        bool operator==(const Item& other) const;
    };

    void Collect(World& world);
    void CollectCanvas(Canvas& canvas);
    void Paint();

    UiDrawList list_;
    std::vector<Canvas*> canvases_;
    std::vector<Item> items_;
    std::vector<Item> painted_;
    std::vector<float> alpha_;  // per tree node, scratch
    std::vector<char> active_;
    bool painted_once_ = false;
};

}  // namespace platform
