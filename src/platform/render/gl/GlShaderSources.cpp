/*
 * Holds the GLSL text of four vertex and fragment pairs. The two halves of a pair meet in their v_
 * variables, whose names and types must agree or the program does not link. The layout locations
 * are a contract with the code that sets up the vertex arrays, and the u_ names with the code that
 * looks uniforms up by string, so a change here needs the same change there. The #version
 * directive must come first in a source, so each raw string begins with it, without a line break
 * before.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace platform::GlShaderSources {

// a_Model is a matrix input and takes four locations, 4 to 7, one for each column. The uv is
// scaled before it is shifted: 0.5 with scale 2 and offset 0.25 becomes 1.25. The untransformed
// position is passed on as well, because the dissolve noise is sampled in object space.
const char* const LitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in mat4 a_Model;
uniform mat4 u_ViewProjection;
uniform vec4 u_UvTransform;  // scale in xy, offset in zw
out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_Uv;
out vec3 v_ObjectPosition;
void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = mat3(a_Model) * a_Normal;
    v_Color = a_Color;
    v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
    v_ObjectPosition = a_Position;
    gl_Position = u_ViewProjection * world;
}
)";

// Interpolation and model scale change the length of the normal, so it is normalized before
// lighting; n.y then blends the ambient light from ground (-1) through an even mix (0) to sky (1).
// The dissolve compares noise with u_Dissolve: at 0.5, noise 0.4 is discarded, 0.54 is half rim
// colour and 0.58 or more keeps its own colour. The factor 1.001 makes sure that nothing is left
// at 1. Fog grows linearly: with start 10 and end 30, a distance of 20 gives 0.5; the max avoids
// dividing by zero when both are equal.
const char* const LitFragment = R"(#version 300 es
precision highp float;
uniform vec4 u_Color;
uniform sampler2D u_Texture;
uniform float u_Lit;
uniform float u_Dissolve;
uniform vec3 u_SunDirection;  // towards the sun
uniform vec3 u_SunColor;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec3 u_CameraPosition;
uniform vec3 u_FogColor;
uniform vec3 u_Fog;  // start distance, end distance, 1 when on
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
in vec3 v_ObjectPosition;
out vec4 o_Color;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1) * 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Smooth value noise in [0, 1), fixed to the object so that the burn does not swim as it moves.
float ValueNoise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                  mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y);
    float b = mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                  mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y);
    return mix(a, b, f.z);
}

void main() {
    vec4 albedo = v_Color * u_Color * texture(u_Texture, v_Uv);
    vec3 colour = albedo.rgb;
    if (u_Lit > 0.5) {
        vec3 n = normalize(v_Normal);
        vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
        vec3 sun = u_SunColor * max(dot(n, u_SunDirection), 0.0);
        colour *= ambient + sun;
    }
    // Dissolve: 0 solid, 1 gone; a glowing rim runs ahead of the burn.
    if (u_Dissolve > 0.0) {
        float noise = ValueNoise(v_ObjectPosition * 5.0);
        if (noise < u_Dissolve * 1.001) discard;
        float rim = 1.0 - smoothstep(u_Dissolve, u_Dissolve + 0.08, noise);
        colour = mix(colour, vec3(1.0, 0.55, 0.1), rim);
    }
    float fog = u_Fog.z * clamp((distance(v_WorldPosition, u_CameraPosition) - u_Fog.x) /
                                max(u_Fog.y - u_Fog.x, 0.001), 0.0, 1.0);
    o_Color = vec4(mix(colour, u_FogColor, fog), albedo.a);
}
)";

// One triangle that covers the screen, made from the vertex number alone.
const char* const SkyVertex = R"(#version 300 es
out float v_Height;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Height = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky triangle has its corners at (0,0), (2,0) and (0,2), which land at -1 and 3 in clip
// space, so v_Height runs from 0 to 1 over the visible part and the gradient spans exactly the
// screen. Its depth is 1, the far plane.
const char* const SkyFragment = R"(#version 300 es
precision mediump float;
uniform vec3 u_SkyTop;
uniform vec3 u_SkyHorizon;
in float v_Height;
out vec4 o_Color;
void main() {
    o_Color = vec4(mix(u_SkyHorizon, u_SkyTop, smoothstep(0.0, 1.0, v_Height)), 1.0);
}
)";

// The matrix is applied to the positions as they come, with no model matrix, so the corners must
// already be in world space. The fragment half takes uv 0 to 1 across the quad: it is full
// strength up to 0.55 of the way from the centre to an edge and gone at the edge, so the corners
// are discarded.
const char* const QuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// A soft round spot: particles and blob shadows alike.
const char* const QuadFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    float d = length(v_Uv * 2.0 - 1.0);
    float alpha = v_Color.a * (1.0 - smoothstep(0.55, 1.0, d));
    if (alpha < 0.004) discard;
    o_Color = vec4(v_Color.rgb, alpha);
}
)";

// Positions are in the units of u_ScreenSize with the origin at the bottom left: on a 1920 by 1080
// screen, (960, 540) lands at (0, 0) in clip space. The meaning of a_Shape depends on a_Shading,
// see the fragment half.
const char* const UiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec2 a_Local;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_OutlineColor;
layout(location = 5) in vec4 a_Shape;
layout(location = 6) in float a_Shading;
uniform vec2 u_ScreenSize;
out vec2 v_Uv;
out vec2 v_Local;
out vec4 v_Color;
out vec4 v_OutlineColor;
out vec4 v_Shape;
out float v_Shading;
void main() {
    v_Uv = a_Uv;
    v_Local = a_Local;
    v_Color = a_Color;
    v_OutlineColor = a_OutlineColor;
    v_Shape = a_Shape;
    v_Shading = a_Shading;
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// v_Shading picks the mode: above 1.5 a glyph from the distance atlas, above 0.5 a rounded box,
// otherwise plain colour. For a glyph, v_Shape.x is the edge softness and y the outline width in
// atlas distance: with 0.05 and 0.2, a sample of 0.4 is past the fill edge at 0.5 but inside the
// outline edge at 0.3, so it shows pure outline. For a box, xy is the half size, z the corner
// radius and w the edge width. The radius is capped by the smaller half size, so 30 on a box of 50
// by 20 becomes 20; on the border itself the alpha is halved.
const char* const UiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Atlas;
in vec2 v_Uv;
in vec2 v_Local;
in vec4 v_Color;
in vec4 v_OutlineColor;
in vec4 v_Shape;
in float v_Shading;
out vec4 o_Color;

// Signed distance in pixels to a rounded rectangle around the origin.
float RoundedRectDistance(vec2 p, vec2 half_size, float radius) {
    vec2 q = abs(p) - (half_size - vec2(radius));
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 colour = v_Color;
    if (v_Shading > 1.5) {
        float distance = texture(u_Atlas, v_Uv).r;
        float soft = max(v_Shape.x, 0.001);
        float fill = smoothstep(0.5 - soft, 0.5 + soft, distance);
        float outline_edge = 0.5 - v_Shape.y;
        float outline = v_Shape.y > 0.0 ? smoothstep(outline_edge - soft, outline_edge + soft, distance) : 0.0;
        vec4 ring = vec4(v_OutlineColor.rgb, v_OutlineColor.a * outline);
        colour = mix(ring, v_Color, fill);
        colour.a = max(colour.a, ring.a * (1.0 - fill));
    } else if (v_Shading > 0.5) {
        float radius = min(v_Shape.z, min(v_Shape.x, v_Shape.y));
        float d = RoundedRectDistance(v_Local, v_Shape.xy, radius);
        colour.a *= clamp(0.5 - d / max(v_Shape.w, 1.0), 0.0, 1.0);
    }
    if (colour.a < 0.002) discard;
    o_Color = colour;
}
)";

}  // namespace platform::GlShaderSources
