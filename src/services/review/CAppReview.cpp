#include "services/review/CAppReview.h"

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CSOA.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "progression/CPrefKeyManager.h"

namespace {

// The component of `object` other than `self` that implements IAppReview (the prompt implements
// it too, so "." names its neighbour), else the first other one, for the error to name.
platform::Component* ImplementorOn(const platform::SceneObject& object, const CAppReview& self) {
    platform::Component* other = nullptr;
    for (const auto& component : object.Components()) {
        if (component.get() == &self) continue;
        if (dynamic_cast<IAppReview*>(component.get())) return component.get();
        if (!other) other = component.get();
    }
    return other;
}

}  // namespace

void CAppReview::ReadFields(platform::FieldReader& fields) {
    fields.ReadReference("AppReviewComponent", [this](platform::SceneObject& object) {
        AppReviewComponent = ImplementorOn(object, *this);
        return AppReviewComponent.Get() != nullptr;
    });
}

void CAppReview::Awake() {
    Instance = platform::Ref<CAppReview>(this);
    platform::Component* holder = AppReviewComponent.Get();
    if (!holder) return;
    // Once, here: a frame never looks the interface up. Itself would ask itself for ever.
    AppReview = holder == this ? nullptr : dynamic_cast<IAppReview*>(holder);
    if (!AppReview) {
        platform::Log::Error("CAppReview on \"" + Name() + "\": AppReviewComponent (on \"" +
                             holder->Name() +
                             "\") does not implement IAppReview; no review is requested");
        return;
    }
    int rated = 0;
    if (!CPrefKeyManager::GetKeyVal(AppRatedKey, rated)) CPrefKeyManager::SetKeyVal(AppRatedKey, 0);
}

void CAppReview::Start() {
    CSOA::Subscribe(CGameSubjects::ResetAllNonvolatileData, this, true);
    subscribed_ = true;
}

void CAppReview::Update() {
    const platform::Input& input = GetInput();
    if (input.KeyHeld(platform::KeyCode::LeftShift) && input.KeyHeld(platform::KeyCode::O) &&
        input.KeyPressedThisFrame(platform::KeyCode::P)) {
        AskForReview();
    }
}

void CAppReview::OnDestroy() {
    // The scene's sweep would drop it too, but not when only this object goes.
    if (subscribed_) CSOA::Unsubscribe(CGameSubjects::ResetAllNonvolatileData, this);
    subscribed_ = false;
}

void CAppReview::AskForReview() {
    if (!GetMayRequestReview()) return;
    if (IAppReview* implementor = LiveImplementor()) implementor->AskForReview();
    MarkRequested();
}

void CAppReview::AskForReviewNow() {
    if (!GetMayRequestReview()) return;
    if (IAppReview* implementor = LiveImplementor()) implementor->AskForReviewNow();
    MarkRequested();
}

void CAppReview::UpdateObserver(CObserverArgs* /*obj*/) {
    CPrefKeyManager::SetKeyVal(AppRatedKey, 0);
}

bool CAppReview::GetMayRequestReview() const {
    int rated = 0;
    return CPrefKeyManager::GetKeyVal(AppRatedKey, rated) && rated == 0;
}

IAppReview* CAppReview::LiveImplementor() const {
    return AppReviewComponent.Get() ? AppReview : nullptr;
}

void CAppReview::MarkRequested() { CPrefKeyManager::SetKeyVal(AppRatedKey, 1); }
