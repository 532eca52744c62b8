#pragma once
// Colour-grading settings of a level. Kept with the level for the renderer's use; nothing in the
// game logic reads them.
#include <string>

namespace platform {
class FieldReader;
}

class CPostProcessingSettings {
public:
    bool LutEnable = false;
    float LutAmount = 1.0f;
    std::string SourceLut;  // the look-up texture's name

    // Reads "LutEnable", "LutAmount" and "SourceLut" from a record of the level's fields.
    void ReadFields(platform::FieldReader& fields);
};
