/*
 * Checks the pixel buffer against the image size, then has stb_image_write encode it and write the
 * file.
 */
#include "platform/host/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace platform {

bool PngFile::Write(const std::filesystem::path& file, int width, int height,
                    std::span<const std::uint8_t> rgba, std::string& error) {
    // stb gets only a pointer, so a short buffer would be read past its end; a 2 by 3 image needs
    // 24 bytes.
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "cannot write " + file.string() + ": the pixels do not fill the image";
        return false;
    }
    if (stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace platform
