/*
 * Fills the colour-grading values from the record that the owning level's ReadFields() passes in.
 */
#include "app/level/CPostProcessingSettings.h"

#include "platform/scene/FieldReader.h"

void CPostProcessingSettings::ReadFields(platform::FieldReader& fields) {
    fields.Read("LutEnable", LutEnable);
    fields.Read("LutAmount", LutAmount);
    fields.Read("SourceLut", SourceLut);
}
