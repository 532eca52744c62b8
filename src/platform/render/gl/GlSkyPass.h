#pragma once
// The sky: a vertical gradient from the horizon colour at the bottom of the screen to the top
// colour, behind everything.
#include "platform/render/FrameStats.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlVertexArray.h"

namespace platform {

struct RenderLook;

class GlSkyPass {
public:
    GlSkyPass();
    bool Ok() const { return shader_.Ok(); }
    void Draw(const RenderLook& look, FrameStats& stats);

private:
    GlShader shader_;
    GlVertexArray no_inputs_;
    int top_;
    int horizon_;
};

}  // namespace platform
