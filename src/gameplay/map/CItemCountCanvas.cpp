/*
 * Keeps a text label equal to the runner's packed item total. Awake finds the CPlayer above it and
 * subscribes to rises and falls alike. Each event rereads the whole total instead of adding a
 * difference, so the label cannot drift; until the first event the text stays as it was.
 */
#include "gameplay/map/CItemCountCanvas.h"

#include <string>

#include "gameplay/runner/CPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Text.h"

void CItemCountCanvas::ReadFields(platform::FieldReader& fields) { fields.Read("Text", Text); }

void CItemCountCanvas::Awake() {
    Player = GetComponentInParent<CPlayer>();
    CPlayer* player = Player.Get();
    if (!player) {
        platform::Log::Error("CItemCountCanvas '" + Name() + "' has no CPlayer above it!");
        return;
    }
    player->AddListener2ChangePackedItemCountEvent([self = platform::Ref<CItemCountCanvas>(this)] {
        if (CItemCountCanvas* label = self.Get()) label->OnPackedItemCountChanged();
    });
}

void CItemCountCanvas::OnPackedItemCountChanged() {
    const CPlayer* player = Player.Get();
    platform::Text* text = Text.Get();
    if (!player) return;
    if (!text) {
        platform::Log::Error("Text is not assigned!");
        return;
    }
    text->SetText(std::to_string(player->GetTotalCollectedPackedItemCount()));
}
