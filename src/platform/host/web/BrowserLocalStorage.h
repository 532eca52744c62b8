#pragma once
// The page's localStorage as a TextStorage. A browser without it (or with it switched off)
// and a full quota come back as errors with the browser's own message.
#include "platform/storage/TextStorage.h"

namespace platform {

class BrowserLocalStorage : public TextStorage {
public:
    bool Get(const std::string& key, std::optional<std::string>& text, std::string& error) override;
    bool Set(const std::string& key, const std::string& text, std::string& error) override;
};

}  // namespace platform
