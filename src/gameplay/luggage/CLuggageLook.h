#pragma once
// A suitcase's colour. At Awake it picks one colour of Colors with the world's random generator
// and tints the shell (the renderer on its own object, the suitcase's Body) and the lid (the
// renderer on child 1) with it, each through the renderer's own copy of its material; the
// handle, the lining and the inside keep their colours. The models paint the shell a light
// neutral, so the tint shows as the colour itself.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Material;
}

class CLuggageLook : public platform::Component {
public:
    static constexpr std::size_t LidChildIndex = 1;

    // Six bright colours, set apart from each other and from the road.
    CLuggageLook();

    std::vector<platform::Vec4> Colors;

    // The colour picked at Awake (white before).
    const platform::Vec4& PickedColor() const { return picked_color_; }

    // Fields: "Colors", a list of model colours ("#RRGGBB" or a palette colour "play.shell").
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

private:
    void Tint(platform::SceneObject& object, const char* part);
    static std::shared_ptr<platform::Material> TintedMaterial(
        const std::shared_ptr<platform::Material>& base, const platform::Vec4& color);

    platform::Vec4 picked_color_{1.0f};
};
