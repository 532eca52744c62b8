#pragma once
// On the win animation: its end tells the app, which may ask for a review. The engine's clips
// raise no events, so the listener watches an Animation on its own object and calls
// OnAnimationFinished() when a played clip has run to its end; the UI may also call it.
#include "platform/scene/Component.h"

class CGameEndWithSuccessAnimationEventListner : public platform::Component {
public:
    virtual void OnAnimationFinished();

    void Update() override;

private:
    bool ClipWasPlaying = false;
};
