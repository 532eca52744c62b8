#include "platform/host/web/BrowserLocalStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform {

namespace {

// Each returns a malloc'd string: "v<text>" for a value, "n" for none, "e<message>" for an
// error (storage missing, blocked or full).
// clang-format off
EM_JS(char*, carryon_storage_get, (const char* key), {
    var result;
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        result = text === null ? "n" : "v" + text;
    } catch (e) {
        result = "e" + e;
    }
    return allocateUTF8(result);
});

EM_JS(char*, carryon_storage_set, (const char* key, const char* text), {
    var result = "v";
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (e) {
        result = "e" + e;
    }
    return allocateUTF8(result);
});
// clang-format on

// Reads and frees what one of the calls above returned.
char TakeAnswer(char* answer, std::string& body) {
    const char kind = answer ? answer[0] : 'e';
    body = answer ? answer + 1 : "no answer from the page";
    std::free(answer);
    return kind;
}

}  // namespace

bool BrowserLocalStorage::Get(const std::string& key, std::optional<std::string>& text,
                              std::string& error) {
    std::string body;
    switch (TakeAnswer(carryon_storage_get(key.c_str()), body)) {
        case 'v':
            text = std::move(body);
            return true;
        case 'n':
            text.reset();
            return true;
        default:
            error = "localStorage: " + body;
            return false;
    }
}

bool BrowserLocalStorage::Set(const std::string& key, const std::string& text, std::string& error) {
    std::string body;
    if (TakeAnswer(carryon_storage_set(key.c_str(), text.c_str()), body) == 'v') return true;
    error = "localStorage: " + body;
    return false;
}

}  // namespace platform
