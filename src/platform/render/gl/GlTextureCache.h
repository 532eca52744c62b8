#pragma once
// The textures materials name, made on first use from ProceduralTextures; a material without a
// texture (or naming one there is none of, reported once) samples plain white.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/gl/GlTexture.h"

namespace platform {

class GlTextureCache {
public:
    GlTextureCache();
    const GlTexture& Get(std::string_view name);

private:
    GlTexture white_;
    // Null for a name that has no texture.
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures_;
};

}  // namespace platform
