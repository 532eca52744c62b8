/*
 * Turns colour texts into RGBA values from 0 to 1. Load fills a map of palettes, each a map of
 * colours by name, and Resolve either decodes a hex text directly or looks up "palette.colour" in
 * those maps. Load has to come first for names to be found; when it cannot read the file it keeps
 * the reason, which Resolve puts in its message once a palette is asked for.
 */
#include "platform/render/model/ModelPalettes.h"

#include "platform/scene/content/JsonFieldReader.h"

namespace platform {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Names(const auto& map) {
    std::string names;
    for (const auto& [name, value] : map) names += (names.empty() ? "" : ", ") + name;
    return names;
}
}  // namespace

bool ModelPalettes::ParseHex(std::string_view text, Vec4& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Filled apart from `color`, so that a failed parse leaves the caller's value alone. Its alpha
    // of 1 stays when the text has only six digits.
    Vec4 read(1.0f);
    // Seven characters give channels 0 to 2, nine give 0 to 3. In "#FFB347" the pair B3 is 11 * 16
    // + 3 = 179, and 179 / 255 is about 0.70.
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[channel * 2 + 1]);
        const int low = HexDigit(text[channel * 2 + 2]);
        if (high < 0 || low < 0) return false;
        read[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = read;
    return true;
}

void ModelPalettes::Load(ContentLibrary& library, ContentReport& report) {
    palettes_.clear();
    missing_.clear();
    std::string error;
    const auto document = library.Load(Folder, FileName, error);
    if (!document) {
        missing_ = error;
        return;
    }
    const JsonLocation file{document->DisplayPath, ""};
    if (!document->Root.is_object()) {
        report.Error(file, "expected an object of palettes, got " + DescribeJson(document->Root));
        return;
    }
    for (auto it = document->Root.begin(); it != document->Root.end(); ++it) {
        ReadPalette(it.key(), it.value(), file.Key(it.key()), report);
    }
}

void ModelPalettes::ReadPalette(const std::string& name, const ContentJson& colors,
                                const JsonLocation& at, ContentReport& report) {
    if (!colors.is_object()) {
        report.Error(at, "expected an object of colours, got " + DescribeJson(colors));
        return;
    }
    // Created before its colours are read, so that a palette with only bad colours is still known,
    // and Resolve names the missing colour instead of an unknown palette.
    auto& palette = palettes_[name];
    for (auto it = colors.begin(); it != colors.end(); ++it) {
        Vec4 color;
        // The type is tested first because only a string can be read as one.
        if (!it.value().is_string() || !ParseHex(it.value().get<std::string>(), color)) {
            report.Error(at.Key(it.key()), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                                               DescribeJson(it.value()));
            continue;
        }
        palette.emplace(it.key(), color);
    }
}

bool ModelPalettes::Resolve(std::string_view text, Vec4& color, std::string& problem) const {
    if (!text.empty() && text[0] == '#') {
        if (ParseHex(text, color)) return true;
        problem =
            "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + std::string(text) + "\"";
        return false;
    }
    // The first dot splits the text: "summer.sand.dark" asks the palette "summer" for "sand.dark".
    // A palette with a dot in its own name can therefore not be reached.
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        problem = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or \"palette.colour\", got \"" +
                  std::string(text) + "\"";
        return false;
    }
    const std::string_view palette_name = text.substr(0, dot);
    const std::string_view color_name = text.substr(dot + 1);
    const auto palette = palettes_.find(palette_name);
    if (palette == palettes_.end()) {
        // When the file could not be read, the reason is more useful than an empty list of
        // palettes.
        problem = "unknown palette '" + std::string(palette_name) + "' (" +
                  (missing_.empty() ? "palettes: " + Names(palettes_) : missing_) + ")";
        return false;
    }
    const auto found = palette->second.find(color_name);
    if (found == palette->second.end()) {
        problem = "palette '" + std::string(palette_name) + "' has no colour '" +
                  std::string(color_name) + "' (it has: " + Names(palette->second) + ")";
        return false;
    }
    color = found->second;
    return true;
}

}  // namespace platform
