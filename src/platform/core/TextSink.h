#pragma once
// Where a run's messages go: a callback that takes the text, standard error when none is given.
// Hosts and the application write their error lines through it rather than through a
// std::ostream, so that the browser build links no iostreams (they weigh a tenth of its code).
#include <functional>
#include <string_view>
#include <utility>

namespace platform {

class TextSink {
public:
    using Writer = std::function<void(std::string_view)>;

    // Standard error.
    TextSink() = default;
    explicit TextSink(Writer writer) : writer_(std::move(writer)) {}

    void Write(std::string_view text) const;

private:
    Writer writer_;
};

}  // namespace platform
