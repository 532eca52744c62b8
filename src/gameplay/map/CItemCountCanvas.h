#pragma once
// A small label on the runner (a world-space canvas on a child of it) that shows how many items
// its suitcases hold.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}  // namespace platform

class CPlayer;

class CItemCountCanvas : public platform::Component {
public:
    // Fields: "Text" (the label's text object).
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    platform::Ref<platform::Text> Text;  // per scene
    platform::Ref<CPlayer> Player;

private:
    void OnPackedItemCountChanged();
};
