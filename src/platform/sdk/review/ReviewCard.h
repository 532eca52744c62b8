#pragma once
// The review dialog's mock on screen: for each request the dialog gets after this component
// woke, "Card" shows for "ShowSec" seconds of unscaled time (default 4), or until a tap on the
// Button on it. The card should cover the screen, so that the tap closing it reaches nothing
// behind it.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;

class ReviewCard : public Component {
public:
    void ReadFields(FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    void Close();
    bool IsShown() const;

    Ref<SceneObject> Card;
    float ShowSec = 4.0f;

private:
    void Show();

    int requests_seen_ = 0;
    float shown_at_sec_ = 0.0f;
};

}  // namespace platform
