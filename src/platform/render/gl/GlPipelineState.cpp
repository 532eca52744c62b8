#include "platform/render/gl/GlPipelineState.h"

#include "platform/render/gl/GlHeaders.h"

namespace platform {

namespace {

void Enable(unsigned capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

void GlPipelineState::Apply() const {
    Enable(GL_DEPTH_TEST, DepthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(DepthWrite ? GL_TRUE : GL_FALSE);
    Enable(GL_BLEND, AlphaBlend);
    if (AlphaBlend)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_CULL_FACE, CullBackFaces);
    // Meshes wind counter-clockwise seen from outside, and the view flips nothing (Camera.h).
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
}

}  // namespace platform
