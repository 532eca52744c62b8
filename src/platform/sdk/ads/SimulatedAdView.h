#pragma once
// The simulated ads network's look: a full-screen overlay with a mock ad (a coloured card with
// a product's name, an "AD" marker, a countdown and a close button) and a banner strip at the
// bottom of the screen. It sits on the root of its own overlay canvas, sorted above the game's,
// so a shown ad catches every tap. It only shows what the network tells it; taps on the close
// button, the card and the banner go back to the network through the On… callbacks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Button;
class Image;
class SceneObject;
class Text;

// What one mock ad advertises.
struct AdCreative {
    std::string Title;
    std::string Tagline;
    Vec4 Color{0.3f, 0.5f, 0.9f, 1.0f};
};

class SimulatedAdView : public Component {
public:
    // How many creatives there are to choose from (at least one, a plain one when content
    // gives none).
    int CreativeCount() const { return static_cast<int>(Creatives.size()); }

    void ShowFullScreen(int creative);
    void SetCountdown(std::string text);
    void ShowCloseButton(bool shown);
    void HideFullScreen();
    bool IsFullScreenShown() const;
    void ShowBanner(int creative);
    bool IsBannerShown() const;
    // The close button's centre in screen pixels while it shows.
    std::optional<Vec2> CloseButtonCentre() const;

    std::function<void()> OnCloseTapped;
    std::function<void()> OnAdTapped;
    std::function<void()> OnBannerTapped;

    // Fields: references "FullScreen", "Card", "Title", "Tagline", "Countdown", "CloseButton",
    // "Banner", "BannerCard", "BannerTitle"; "Creatives": [{"Title", "Tagline", "Color"}].
    void ReadFields(FieldReader& fields) override;
    // Wires the buttons and hides everything.
    void Awake() override;

    Ref<SceneObject> FullScreen;
    Ref<Image> Card;
    Ref<Text> Title;
    Ref<Text> Tagline;
    Ref<Text> Countdown;
    Ref<Button> CloseButton;
    Ref<SceneObject> Banner;
    Ref<Image> BannerCard;
    Ref<Text> BannerTitle;
    std::vector<AdCreative> Creatives;

private:
    const AdCreative& CreativeAt(int index) const;
};

}  // namespace platform
