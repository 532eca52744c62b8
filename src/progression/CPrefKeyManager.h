#pragma once
// Typed reads and writes of the preference store for game code. A read of an absent key yields
// false and 0, 0.0 or the empty text; a key held with another type is present, and reads as
// that default.
#include <string>

class CPrefKeyManager {
public:
    static void SetKeyVal(const std::string& key, int val);
    static void SetKeyVal(const std::string& key, float val);
    static void SetKeyVal(const std::string& key, const std::string& val);

    static bool GetKeyVal(const std::string& key, int& val);
    static bool GetKeyVal(const std::string& key, float& val);
    static bool GetKeyVal(const std::string& key, std::string& val);
};
