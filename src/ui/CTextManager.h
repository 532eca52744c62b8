#pragma once
// Looks up the text shown for a key. The game ships one language, so a key is its own text.
#include <string>

class CTextManager {
public:
    static std::string GetText(const std::string& key) { return key; }
};
