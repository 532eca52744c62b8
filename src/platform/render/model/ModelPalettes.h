#pragma once
// The colours models are painted with: hex ("#FFB347", "#FFB34780" with alpha) or a palette
// colour by name ("summer.sand"), the palettes read from content/models/palettes.json:
//   { "summer": { "sand": "#F4D9A6", ... }, "winter": { ... } }
// Keeping to one palette per season is what makes the scenery look like one world.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class ModelPalettes {
public:
    // The palette file: content/models/palettes.json.
    static constexpr const char* Folder = "models";
    static constexpr const char* FileName = "palettes";

    // Reads the palette file; its problems go to `report`. A missing file is no problem until
    // a model names a palette colour.
    void Load(ContentLibrary& library, ContentReport& report);

    // False with `problem` set when the text is neither a hex colour nor a known palette colour.
    bool Resolve(std::string_view text, Vec4& color, std::string& problem) const;
    // "#RRGGBB" or "#RRGGBBAA".
    static bool ParseHex(std::string_view text, Vec4& color);

private:
    void ReadPalette(const std::string& name, const ContentJson& colors, const JsonLocation& at,
                     ContentReport& report);

    std::map<std::string, std::map<std::string, Vec4, std::less<>>, std::less<>> palettes_;
    std::string missing_;  // why there are no palettes, when the file could not be read
};

}  // namespace platform
