// What the browser tests read of the game, in the test page only: the app state, the level
// text and the coins, as one JSON object.
#include <nlohmann/json.hpp>
#include <string>

#include "app/shell/CAppBase.h"
#include "platform/ui/Text.h"
#include "progression/CUserPersistentData.h"
#include "ui/CGameplayUIBase.h"

extern "C" const char* carryon_test_state() {
    static std::string text;
    nlohmann::json state = {{"appState", -1}, {"levelText", ""}, {"coins", -1}};
    if (CAppBase* app = CAppBase::Instance.Get())
        state["appState"] = static_cast<int>(app->AppState);
    if (CGameplayUIBase* ui = CGameplayUIBase::Instance.Get()) {
        if (const platform::Text* level = ui->LevelText.Get())
            state["levelText"] = level->GetText();
    }
    if (CUserPersistentData* data = CUserPersistentData::Instance.Get()) {
        state["coins"] = data->GetTotalCoins();
    }
    text = state.dump();
    return text.c_str();
}
