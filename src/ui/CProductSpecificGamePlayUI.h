#pragma once
// This game's overlay UI: the shared gameplay UI plus a first-touch steering hint and a
// race-position display. Its before-first-frame and per-frame steps replace the base's.
#include <string>

#include "platform/scene/Ref.h"
#include "ui/CGameplayUIBase.h"

class CProductSpecificGamePlayUI : public CGameplayUIBase {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CProductSpecificGamePlayUI> ProductSpecificGamePlayUIInstance;

    // Per scene (both required).
    platform::Ref<platform::Text> TextRacePositionNumberField;
    platform::Ref<platform::Text> TextRacePositionNumberSuffixField;

    // Found at creation on the parent object of TextRacePositionNumberField.
    platform::Ref<platform::Animation> RacePositionAnim;
    bool IsHorizontalIndicatorClosed = false;

    // "2" and "ND PLACE"; then the position animation starts again.
    void SetRacePosition(int pos);
    // The suffix text for a position: "ST PLACE", "ND PLACE", "RD PLACE" or "TH PLACE".
    static std::string RacePositionSuffix(int pos);

    virtual void ShowWeaponHitAchivement(int successive_hit_count);
    virtual void ShowHitAchivement(int successive_hit_count);
    void PlayWeaponHitAnim(const std::string& text);

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
};
