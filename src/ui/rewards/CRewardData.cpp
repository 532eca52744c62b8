/*
 * Loads the coin amount of a reward text from its field.
 */
#include "ui/rewards/CRewardData.h"

#include "platform/scene/FieldReader.h"

void CRewardData::ReadFields(platform::FieldReader& fields) { fields.Read("Reward", Reward); }
