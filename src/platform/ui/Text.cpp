/*
 * Works out how much room a string takes, splitting it at newlines only. Widths come from one
 * measure function shared by all texts, or from a guess by character count while none is
 * installed. Heights need only the font size and the number of newlines.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/scene/FieldReader.h"

namespace platform {

namespace {

constexpr float LineHeightPerSize = 1.2f;

// About half an em per character: a fair guess for a proportional font.
float EstimateWidth(std::string_view text, int font_size) {
    std::size_t code_points = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a multi-byte
        // letter once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++code_points;
    }
    // Five characters at size 40 give 0.55 * 40 * 5 = 110 units.
    return 0.55f * static_cast<float>(font_size) * static_cast<float>(code_points);
}

Text::Measure& InstalledMeasure() {
    // Built on first use, so installing a measure during static initialisation elsewhere is not
    // undone later.
    static Text::Measure measure;
    return measure;
}

}  // namespace

void Text::SetMeasure(Measure measure) { InstalledMeasure() = std::move(measure); }

float Text::PreferredWidth() const {
    const Measure& measure = InstalledMeasure();
    float widest = 0.0f;
    std::string_view rest = text_;
    while (true) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        widest =
            std::max(widest, measure ? measure(line, font_size_) : EstimateWidth(line, font_size_));
        // Tested after measuring, so the last line counts too, and an empty text is measured as
        // one empty line.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return widest;
}

float Text::LineHeight() const { return LineHeightPerSize * static_cast<float>(font_size_); }

float Text::PreferredHeight() const {
    // Newlines separate lines, so an empty text still has one: 48 units high at size 40.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return LineHeight() * static_cast<float>(lines);
}

void Text::ReadFields(FieldReader& f) {
    Graphic::ReadFields(f);
    f.Read("Text", text_);
    f.Read("FontSize", font_size_);
    if (font_size_ < 1) {
        f.ReportError("FontSize", "must be 1 or more");
        font_size_ = 1;
    }
    f.ReadEnum("Alignment", alignment_,
               {{TextAlignment::UpperLeft, "UpperLeft"},
                {TextAlignment::UpperCenter, "UpperCenter"},
                {TextAlignment::UpperRight, "UpperRight"},
                {TextAlignment::MiddleLeft, "MiddleLeft"},
                {TextAlignment::MiddleCenter, "MiddleCenter"},
                {TextAlignment::MiddleRight, "MiddleRight"},
                {TextAlignment::LowerLeft, "LowerLeft"},
                {TextAlignment::LowerCenter, "LowerCenter"},
                {TextAlignment::LowerRight, "LowerRight"}});
    f.Read("Font", font_);
}

}  // namespace platform
