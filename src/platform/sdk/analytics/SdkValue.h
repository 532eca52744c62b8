#pragma once
// The values the analytics SDKs take in their parameter maps, and such a map: (name, value)
// pairs in the order they were given. Empty stands for a value of no kind the SDKs know.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using SdkValue = std::variant<std::monostate, bool, int, float, std::string>;

struct SdkParam {
    std::string Name;
    SdkValue Value;
};

using SdkParams = std::vector<SdkParam>;

}  // namespace platform
