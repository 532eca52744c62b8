#pragma once
// A flat store of text items by key, such as the browser's localStorage. Each call can fail (no
// storage at all, a full quota); it then returns false with `error` saying why.
#include <optional>
#include <string>

namespace platform {

class TextStorage {
public:
    virtual ~TextStorage() = default;
    // `text` is empty (nullopt) when there is no such item.
    virtual bool Get(const std::string& key, std::optional<std::string>& text,
                     std::string& error) = 0;
    virtual bool Set(const std::string& key, const std::string& text, std::string& error) = 0;
};

}  // namespace platform
