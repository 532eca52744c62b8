#pragma once
// Writes RGBA pixels (rows from the top) as a PNG file.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

class PngFile {
public:
    // False with `error` naming the file when it cannot be written.
    static bool Write(const std::filesystem::path& file, int width, int height,
                      std::span<const std::uint8_t> rgba, std::string& error);
};

}  // namespace platform
