#pragma once
// Object tags every game of the framework shares.
#include <string>

class CItemTags {
public:
    static inline const std::string CMCamera = "CMCamera";
    static inline const std::string Coin = "Coin";
};
