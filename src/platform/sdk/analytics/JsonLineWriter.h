#pragma once
// Builds one JSON object as a single line of text, member by member, without a JSON library:
// the SDK call logs write one such line per call. Numbers that JSON cannot hold (NaN, infinity)
// are written as null.
#include <string>
#include <string_view>

#include "platform/sdk/analytics/SdkValue.h"

namespace platform {

class JsonLineWriter {
public:
    JsonLineWriter() : text_("{") {}

    JsonLineWriter& Text(std::string_view key, std::string_view value);
    JsonLineWriter& Int(std::string_view key, int value);
    JsonLineWriter& Number(std::string_view key, float value);
    JsonLineWriter& Bool(std::string_view key, bool value);
    JsonLineWriter& Null(std::string_view key);
    JsonLineWriter& Value(std::string_view key, const SdkValue& value);
    // A member whose value is an object of its own.
    JsonLineWriter& Object(std::string_view key, const JsonLineWriter& inner);
    JsonLineWriter& Params(std::string_view key, const SdkParams& params);
    JsonLineWriter& TextList(std::string_view key, const std::vector<std::string>& values);

    // The object so far, closed.
    std::string Finished() const { return text_ + "}"; }

private:
    void Key(std::string_view key);
    void Quoted(std::string_view text);

    std::string text_;
};

}  // namespace platform
