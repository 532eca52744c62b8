#pragma once
// The app-review prompt, as far as the application shell needs it.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CAppReview : public platform::Component {
public:
    static inline platform::Ref<CAppReview> Instance;

    void Awake() override { Instance = platform::Ref<CAppReview>(this); }

    virtual void AskForReview() {}
    virtual void AskForReviewNow() {}
};
