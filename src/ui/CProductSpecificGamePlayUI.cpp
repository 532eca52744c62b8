/*
 * Adds a steering hint and a race-position display to the gameplay UI of its base class. Awake
 * publishes the instance and looks up the position animation, Start opens the hint, and Update
 * closes it at the first pointer press. SetRacePosition fills two text fields and replays the
 * animation. The praise methods turn a hit count into words and hand them to PlayAchivementAnim.
 */
#include "ui/CProductSpecificGamePlayUI.h"

#include <cctype>

#include "platform/anim/Animation.h"
#include "platform/core/Input.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/rewards/CPraiseTexts.h"

void CProductSpecificGamePlayUI::ReadFields(platform::FieldReader& fields) {
    CGameplayUIBase::ReadFields(fields);
    fields.Read("TextRacePositionNumberField", TextRacePositionNumberField);
    fields.Read("TextRacePositionNumberSuffixField", TextRacePositionNumberSuffixField);
}

void CProductSpecificGamePlayUI::Awake() {
    // Set ahead of the base's step, so the instance can already be found while that step runs.
    ProductSpecificGamePlayUIInstance = this;
    CGameplayUIBase::Awake();
    if (const platform::Text* number =
            Required(TextRacePositionNumberField, "TextRacePositionNumberField")) {
        // Without a number field or a parent object no animation is looked up, and SetRacePosition
        // then changes the texts without playing one.
        if (const platform::SceneObject* parent = number->GetSceneObject().Parent()) {
            RacePositionAnim = parent->GetComponent<platform::Animation>();
        }
    }
}

// Replaces the base's before-first-frame step.
void CProductSpecificGamePlayUI::Start() {
    IsHorizontalIndicatorClosed = false;
    ShowHorizontalDragIndicator();
}

// Replaces the base's step. The steering hint shows from scene start until the first touch,
// wherever it lands (a button too).
void CProductSpecificGamePlayUI::Update() {
    // The flag is tested first, so presses after the hint has closed have no effect here.
    if (IsHorizontalIndicatorClosed || !GetInput().PointerPressedThisFrame()) return;
    HideHorizontalDragIndicator();
    IsHorizontalIndicatorClosed = true;
}

std::string CProductSpecificGamePlayUI::RacePositionSuffix(int pos) {
    // "th" is the default that the three comparisons replace, so 4 gives "TH PLACE".
    const char* suffix = "th";
    if (pos == 1) suffix = "st";
    if (pos == 2) suffix = "nd";
    if (pos == 3) suffix = "rd";
    std::string text = std::string(suffix) + " place";
    // toupper accepts only values that fit an unsigned char (or EOF), and a plain char may be
    // negative, hence the inner cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void CProductSpecificGamePlayUI::SetRacePosition(int pos) {
    SetRequiredText(TextRacePositionNumberField, "TextRacePositionNumberField",
                    std::to_string(pos));
    SetRequiredText(TextRacePositionNumberSuffixField, "TextRacePositionNumberSuffixField",
                    RacePositionSuffix(pos));
    if (platform::Animation* anim = Required(RacePositionAnim, "RacePositionAnim")) {
        anim->Stop();
        anim->Play();
    }
}

// Weapon hits take their words from ForStrikes and other hits from ForHits; both play through the
// same animation call.
void CProductSpecificGamePlayUI::ShowWeaponHitAchivement(int successive_hit_count) {
    PlayAchivementAnim(CPraiseTexts::ForStrikes(successive_hit_count));
}

void CProductSpecificGamePlayUI::ShowHitAchivement(int successive_hit_count) {
    PlayAchivementAnim(CPraiseTexts::ForHits(successive_hit_count));
}

void CProductSpecificGamePlayUI::PlayWeaponHitAnim(const std::string& text) {
    PlayAchivementAnim(text);
}
