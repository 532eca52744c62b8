#pragma once
// What the UI hands the renderer each frame: triangles in screen pixels (origin bottom-left, as
// Camera's screen points), drawn in order on top of the scene, in one vertex buffer. A vertex
// says how its fragment is shaded:
//   Plain: the colour (radial fills and other tessellated shapes);
//   RoundedRect: Local is the position in pixels from the rect's centre, Shape = (half width,
//     half height, corner radius, edge softness in pixels): anti-aliased rounded rectangles;
//   Text: Uv is in the font atlas (a signed-distance field, 0.5 at the glyph edge),
//     Shape = (edge softness, outline width, 0, 0) in distance units, OutlineColor its colour.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class World;

// A single-channel signed-distance-field glyph atlas, uploaded once.
struct FontAtlasImage {
    int Width = 0;
    int Height = 0;
    const std::uint8_t* Pixels = nullptr;  // Width * Height bytes, rows from the top
};

enum class UiShading : std::uint8_t { Plain = 0, RoundedRect = 1, Text = 2 };

struct UiVertex {
    Vec2 Position{0.0f};  // screen pixels
    Vec2 Uv{0.0f};        // Text: atlas coordinates
    Vec2 Local{0.0f};     // RoundedRect: pixels from the rect's centre
    Vec4 Color{1.0f};
    Vec4 OutlineColor{0.0f};
    Vec4 Shape{0.0f};
    float Shading = 0.0f;  // a UiShading value
};

struct UiDrawList {
    std::vector<UiVertex> Vertices;
    std::vector<std::uint32_t> Indices;  // three per triangle, in drawing order
    const FontAtlasImage* Atlas = nullptr;
    // Grows whenever the list changed, so that an unchanged UI is not uploaded again.
    std::uint64_t Revision = 0;

    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
};

// Builds the UI's draw list for a frame; the renderer calls it after the scene pass.
class UiDrawSource {
public:
    virtual ~UiDrawSource() = default;
    // The list for the screen of `world`; the same list (and revision) while nothing changed.
    virtual const UiDrawList& BuildUiDrawList(World& world) = 0;
};

}  // namespace platform
