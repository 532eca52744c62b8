/*
 * Draws the simulated ads and passes taps on, without deciding when an ad opens, pays or closes.
 * Awake connects the buttons to the public callbacks and hides both the overlay and the banner;
 * later calls fill in texts and colours and switch those two objects on or off. References are
 * checked before use, so a layout that lacks a part still shows the rest. The full-screen ad and
 * the banner share the list of creatives but are shown and hidden independently.
 */
#include "platform/sdk/ads/SimulatedAdView.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Calls `callback` when it is set.
void Forward(const std::function<void()>& callback) {
    if (callback) callback();
}

void Activate(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

bool IsActive(const Ref<SceneObject>& object) {
    const SceneObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

}  // namespace

void SimulatedAdView::ReadFields(FieldReader& fields) {
    fields.Read("FullScreen", FullScreen);
    fields.Read("Card", Card);
    fields.Read("Title", Title);
    fields.Read("Tagline", Tagline);
    fields.Read("Countdown", Countdown);
    fields.Read("CloseButton", CloseButton);
    fields.Read("Banner", Banner);
    fields.Read("BannerCard", BannerCard);
    fields.Read("BannerTitle", BannerTitle);
    fields.ReadArray("Creatives", [this](FieldReader& entry, std::size_t index) {
        // The list only grows: if three creatives were read before, a second read with one entry
        // changes index 0 and keeps the other two.
        if (Creatives.size() <= index) Creatives.resize(index + 1);
        entry.Read("Title", Creatives[index].Title);
        entry.Read("Tagline", Creatives[index].Tagline);
        entry.Read("Color", Creatives[index].Color);
    });
}

void SimulatedAdView::Awake() {
    // CreativeAt falls back to index 0, so the list must have at least one entry before anything
    // is shown.
    if (Creatives.empty()) Creatives.push_back({"Sample App", "Tap to find out more", {}});
    // The lambda looks up the callback at the moment of the tap, so the callback can be set,
    // replaced or cleared after this wiring.
    if (Button* close = CloseButton.Get())
        close->OnClick().AddListener([this] { Forward(OnCloseTapped); });
    if (Card.Get()) {
        if (auto* card = Card->GetComponent<Button>()) {
            card->OnClick().AddListener([this] { Forward(OnAdTapped); });
        }
    }
    if (BannerCard.Get()) {
        if (auto* banner = BannerCard->GetComponent<Button>()) {
            banner->OnClick().AddListener([this] { Forward(OnBannerTapped); });
        }
    }
    HideFullScreen();
    Activate(Banner, false);
}

const AdCreative& SimulatedAdView::CreativeAt(int index) const {
    const int count = CreativeCount();
    // With three creatives, indices -1 and 3 both give the first one.
    return Creatives[static_cast<std::size_t>(index >= 0 && index < count ? index : 0)];
}

void SimulatedAdView::ShowFullScreen(int creative) {
    const AdCreative& ad = CreativeAt(creative);
    if (Card.Get()) Card->SetColor(ad.Color);
    if (Title.Get()) Title->SetText(ad.Title);
    if (Tagline.Get()) Tagline->SetText(ad.Tagline);
    // The last ad's countdown and close button are cleared before the overlay is switched on, so
    // they never show on the new ad.
    SetCountdown("");
    ShowCloseButton(false);
    Activate(FullScreen, true);
}

void SimulatedAdView::SetCountdown(std::string text) {
    if (Countdown.Get()) Countdown->SetText(std::move(text));
}

void SimulatedAdView::ShowCloseButton(bool shown) {
    if (CloseButton.Get()) CloseButton->GetSceneObject().SetActive(shown);
}

void SimulatedAdView::HideFullScreen() { Activate(FullScreen, false); }

// Asks for activity in the hierarchy, so an overlay under an inactive parent counts as not shown.
bool SimulatedAdView::IsFullScreenShown() const { return IsActive(FullScreen); }

void SimulatedAdView::ShowBanner(int creative) {
    const AdCreative& ad = CreativeAt(creative);
    if (BannerCard.Get()) BannerCard->SetColor(ad.Color);
    if (BannerTitle.Get()) BannerTitle->SetText(ad.Title);
    Activate(Banner, true);
}

bool SimulatedAdView::IsBannerShown() const { return IsActive(Banner); }

std::optional<Vec2> SimulatedAdView::CloseButtonCentre() const {
    const Button* close = CloseButton.Get();
    // A hidden button has no centre to offer, so callers must handle an empty result.
    if (!close || !close->GetSceneObject().ActiveInHierarchy()) return std::nullopt;
    auto* rect = close->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

}  // namespace platform
