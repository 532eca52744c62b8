#pragma once
// On the fail animation: the twin of the win listener, with nothing to do when it ends.
#include "platform/scene/Component.h"

class CGameEndWithFailAnimationEventListner : public platform::Component {
public:
    virtual void OnAnimationFinished() {}
};
