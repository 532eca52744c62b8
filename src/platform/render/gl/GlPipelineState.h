#pragma once
// The fixed-function state a pass draws with: depth test and write, blending, face culling.
// Passes set their whole state at their start, so no pass depends on what ran before it.
namespace platform {

struct GlPipelineState {
    bool DepthTest = true;
    bool DepthWrite = true;
    bool AlphaBlend = false;
    // Off for the scene: the low-poly models are cheap to fill twice, and a model part wound the
    // other way round still shows instead of vanishing.
    bool CullBackFaces = false;

    static GlPipelineState Opaque() { return {}; }
    // Drawn over the opaque scene, back to front: tested against depth but not writing it.
    static GlPipelineState Transparent() { return {true, false, true, false}; }
    // Screen-space layers (sky, UI): no depth at all.
    static GlPipelineState Overlay(bool blend) { return {false, false, blend, false}; }

    void Apply() const;
};

}  // namespace platform
