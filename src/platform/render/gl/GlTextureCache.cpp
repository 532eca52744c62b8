/*
 * Maps texture names to GL textures, each made at the first request and kept as long as the cache,
 * with a white pixel standing in for the rest.
 */
#include "platform/render/gl/GlTextureCache.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/render/ProceduralTextures.h"

namespace platform {

namespace {

constexpr std::uint8_t White[4] = {255, 255, 255, 255};

}  // namespace

// White leaves the material colour unchanged when the shader multiplies by it, and a single pixel
// gives the same result at every uv.
GlTextureCache::GlTextureCache() : white_(1, 1, GlTexture::Format::Rgba, White, true) {}

// The reference stays valid while the cache lives, because entries are never removed or replaced.
const GlTexture& GlTextureCache::Get(std::string_view name) {
    if (name.empty()) return white_;
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        TextureImage image;
        std::unique_ptr<GlTexture> texture;
        if (ProceduralTextures::Make(name, image)) {
            texture = std::make_unique<GlTexture>(image.Width, image.Height,
                                                  GlTexture::Format::Rgba, image.Rgba.data(), true);
        } else {
            Log::Error("texture '" + std::string(name) +
                       "': there is no such procedural texture; drawn untextured");
        }
        // A failed name is stored too, as null, so later requests neither try to make it nor log
        // it again.
        found = textures_.emplace(std::string(name), std::move(texture)).first;
    }
    return found->second ? *found->second : white_;
}

}  // namespace platform
