#pragma once
// Stable 32-bit name hashes (FNV-1a) for animator parameters and shader properties: the same
// value on every platform and in every run, so a hash computed once can be kept in a field.
#include <cstdint>
#include <string_view>

namespace platform {

constexpr int NameHash(std::string_view name) {
    std::uint32_t h = 2166136261U;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619U;
    }
    return static_cast<int>(h);
}

}  // namespace platform
