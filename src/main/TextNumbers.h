#pragma once
// Numbers read from command-line and file text: the whole text is the number, with no spaces,
// no suffix and no sign for unsigned types.
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

struct TextNumbers {
    template <class T>
    static bool Whole(std::string_view text, T& value) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && stop == end;
    }

    // Finite only: "inf" and "nan" are not numbers a run can use.
    static bool Real(std::string_view text, double& value) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && stop == end && std::isfinite(value);
    }
};
