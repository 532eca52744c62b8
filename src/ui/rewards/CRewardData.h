#pragma once
// The amount of coins a flying reward text carries to the counter.
#include "platform/scene/Component.h"

class CRewardData : public platform::Component {
public:
    int Reward = 0;

    // Field: "Reward".
    void ReadFields(platform::FieldReader& fields) override;
};
