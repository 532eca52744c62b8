#include "platform/scene/content/ContentJsonParser.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/scene/content/ContentReport.h"

namespace platform {

namespace {

// nlohmann's SAX events carry no position, so the text is read through an iterator that tells
// how far the parser has got.
class TrackedChars {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChars(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}

    reference operator*() const { return *at_; }
    TrackedChars& operator++() {
        *furthest_ = ++at_;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChars& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

// nlohmann's message without its "[json.exception.parse_error.101] " prefix, nor the
// "parse error at line 3, column 5: " this parser tells in its own words.
std::string PlainMessage(const std::string& what) {
    std::string text = what;
    const std::size_t close = text.find("] ");
    if (text.starts_with("[json.exception.") && close != std::string::npos) {
        text.erase(0, close + 2);
    }
    const std::size_t colon = text.find(": ");
    if (text.starts_with("parse error") && colon != std::string::npos) text.erase(0, colon + 2);
    return text;
}

// "line 3, column 27" for the last character read before `position` (both counted from 1).
std::string LineAndColumn(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    const std::string_view before = text.substr(0, position == 0 ? 0 : position - 1);
    const std::size_t newline = before.rfind('\n');
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t column =
        before.size() - (newline == std::string_view::npos ? 0 : newline + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column + 1);
}

// Builds the document from the parser's events without recursion and without searching: each
// open object keeps the keys it has seen, so a member goes straight to the end.
class DocumentBuilder {
public:
    using Json = ContentJson;

    DocumentBuilder(std::string_view text, const char** furthest)
        : text_(text), furthest_(furthest) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool value) { return Value(value); }
    bool number_integer(Json::number_integer_t value) { return Value(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Value(value); }
    bool string(Json::string_t& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t&) { return Fail(Read(), "binary values are not JSON text"); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& name);
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& problem) {
        return Fail(position, PlainMessage(problem.what()));
    }

    Json& Document() { return document_; }
    const std::string& Error() const { return error_; }

private:
    struct Level {
        Json* Value = nullptr;
        std::size_t Elements = 0;  // of an array
        std::string Key;           // of an object: the member being read
        bool HasKey = false;
        std::unordered_set<std::string> Keys;
    };

    bool Value(Json value) {
        Place(std::move(value));
        return true;
    }
    // Puts the next value where it belongs; the value's place in the document.
    Json* Place(Json value);
    bool Open(Json container);
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Fail(std::size_t position, const std::string& problem);
    std::size_t Read() const { return static_cast<std::size_t>(*furthest_ - text_.data()); }
    std::string Path() const;

    std::string_view text_;
    const char** furthest_;
    Json document_;
    std::vector<Level> open_;
    std::string error_;
};

bool DocumentBuilder::key(Json::string_t& name) {
    Level& level = open_.back();
    level.Key = name;
    level.HasKey = true;
    if (!level.Keys.insert(std::move(name)).second) {
        return Fail(Read(), "key written twice in one object");
    }
    return true;
}

DocumentBuilder::Json* DocumentBuilder::Place(Json value) {
    if (open_.empty()) {
        document_ = std::move(value);
        return &document_;
    }
    Level& level = open_.back();
    if (level.Value->is_array()) {
        auto& array = level.Value->get_ref<Json::array_t&>();
        array.push_back(std::move(value));
        ++level.Elements;
        return &array.back();
    }
    // The key was checked when it came: no member lookup, which would search the whole object.
    auto& object = level.Value->get_ref<Json::object_t&>();
    object.emplace_back(level.Key, std::move(value));
    return &object.back().second;
}

bool DocumentBuilder::Open(Json container) {
    if (open_.size() >= ContentJsonParser::MaxNesting) {
        return Fail(Read(), "nested deeper than " + std::to_string(ContentJsonParser::MaxNesting) +
                                " arrays and objects");
    }
    Json* placed = Place(std::move(container));  // into the level that holds it
    open_.emplace_back().Value = placed;
    return true;
}

bool DocumentBuilder::Fail(std::size_t position, const std::string& problem) {
    const std::string path = Path();
    error_ = LineAndColumn(text_, position) + ": " + (path.empty() ? "" : path + ": ") + problem;
    return false;
}

// The JSON pointer of the value being read: an open array's last element, except at the
// innermost level, where it is the element still to come.
std::string DocumentBuilder::Path() const {
    JsonLocation at;
    for (std::size_t i = 0; i < open_.size(); ++i) {
        const Level& level = open_[i];
        if (level.Value->is_array()) {
            const bool innermost = i + 1 == open_.size();
            at = at.Index(innermost ? level.Elements : level.Elements - 1);
        } else if (level.HasKey) {
            at = at.Key(level.Key);
        }
    }
    return at.Pointer;
}

}  // namespace

bool ContentJsonParser::Parse(std::string_view text, ContentJson& root, std::string& error) {
    const char* furthest = text.data();
    DocumentBuilder builder(text, &furthest);
    const TrackedChars begin(text.data(), &furthest);
    const TrackedChars end(text.data() + text.size(), &furthest);
    const bool parsed =
        ContentJson::sax_parse(begin, end, &builder, ContentJson::input_format_t::json,
                               /*strict=*/true, /*ignore_comments=*/true);
    if (!parsed || !builder.Error().empty()) {
        error = builder.Error().empty() ? "not valid JSON" : builder.Error();
        return false;
    }
    root = std::move(builder.Document());
    return true;
}

}  // namespace platform
