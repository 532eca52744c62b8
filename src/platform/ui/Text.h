#pragma once
// A UI text: the string, font, size, alignment and colour. PreferredWidth() estimates the width
// of one line until the renderer installs real font metrics through SetMeasure().
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    // Width in canvas units of `text` (one line) at `font_size`.
    using Measure = std::function<float(std::string_view text, int font_size)>;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    int FontSize() const { return font_size_; }
    void SetFontSize(int size) { Change(font_size_, size < 1 ? 1 : size); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { Change(alignment_, alignment); }
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { Change(font_, std::move(font)); }
    // Pitch of the lines, in canvas units.
    float LineHeight() const;

    // The widest line's width, and the height of all lines.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Installs font metrics for every text; an empty measure restores the estimate.
    static void SetMeasure(Measure measure);

    // Fields: Graphic's, "Text", "FontSize", "Alignment" (UpperLeft … LowerRight), "Font".
    void ReadFields(FieldReader& fields) override;

private:
    std::string text_;
    int font_size_ = 40;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    std::string font_;
};

}  // namespace platform
