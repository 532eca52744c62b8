#pragma once
// Asks the player once to rate the game. The preference "AppRatedKey" remembers that the
// request was made (0: it may still be made, 1: made), whatever the player did in the dialog,
// until all saved data is reset. The request goes to the component set as AppReviewComponent;
// without one the key is never created and no review is ever requested.
#include <string>

#include "app/subjects/IObserver.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/review/IAppReview.h"

class CAppReview : public platform::Component, public IAppReview, public IObserver {
public:
    static inline platform::Ref<CAppReview> Instance;
    static constexpr const char* AppRatedKey = "AppRatedKey";

    void ReadFields(platform::FieldReader& fields) override;
    // Becomes the instance, resolves the implementor and creates the key when missing.
    void Awake() override;
    // Hears of the reset of all saved data while this scene lasts.
    void Start() override;
    // Left Shift and O held, P pressed: AskForReview().
    void Update() override;
    void OnDestroy() override;

    void AskForReview() override;
    void AskForReviewNow() override;
    // After the reset of all saved data the review may be requested again.
    void UpdateObserver(CObserverArgs* obj) override;

    bool GetMayRequestReview() const;

    // Per scene: the component that implements IAppReview.
    platform::Ref<platform::Component> AppReviewComponent;
    // Resolved at creation; null without one.
    IAppReview* AppReview = nullptr;

private:
    // AppReview while the component it was resolved from lives.
    IAppReview* LiveImplementor() const;
    void MarkRequested();

    bool subscribed_ = false;
};
