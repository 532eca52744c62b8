/*
 * Hands text to the writer if there is one, otherwise to standard error.
 */
#include "platform/core/TextSink.h"

#include <cstdio>

namespace platform {

void TextSink::Write(std::string_view text) const {
    if (writer_) {
        writer_(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace platform
