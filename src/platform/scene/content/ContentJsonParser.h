#pragma once
// Reads the text of a content file into a document: comments are allowed, arrays and objects
// nest at most MaxNesting deep, and no object holds a key twice. Whatever is wrong is told with
// its line, column and JSON path, and never thrown.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/content/ContentLibrary.h"

namespace platform {

class ContentJsonParser {
public:
    // Far beyond what content needs (a dozen levels), and shallow enough that nothing reading
    // a document can run out of stack.
    static constexpr std::size_t MaxNesting = 256;

    // False with `error` set, such as
    // "line 3, column 27: /objects/0/position/1: number overflow parsing '1e999'";
    // `root` is then left as it was.
    static bool Parse(std::string_view text, ContentJson& root, std::string& error);
};

}  // namespace platform
