/*
 * Keeps the coin balance in memory in step with the preference store and does the first-launch
 * set-up. Awake chooses by a stored mark between that set-up and reading the balance back, so it
 * has to run before the balance is used. After that AddCoins and SpendCoins change the balance and
 * write it out in the same call. Update only polls the debug key combinations, which go through
 * the same methods or straight to the store.
 */
#include "progression/CUserPersistentData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/subjects/CGameSubjects.h"
#include "app/subjects/CObserverArgs.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/storage/PrefStore.h"
#include "progression/CPrefKeyManager.h"

namespace {

constexpr const char* IsInitKey = "IsInit";
constexpr const char* TotalCoinsKey = "TotalCoins";

}  // namespace

void CUserPersistentData::ReadFields(platform::FieldReader& fields) {
    fields.Read("InitialCoinValue", InitialCoinValue);
    fields.Read("ForceReset", ForceReset);
}

void CUserPersistentData::Awake() {
    Instance = platform::Ref<CUserPersistentData>(this);
    Timer = CTickTock();
    Timer.Tick();
    // A forced reset comes before the mark is read: Reset writes 0 to it, so the check below takes
    // the first-launch branch in this same call.
    if (ForceReset) {
        Reset();
        ForceReset = false;
    }
    int is_init = 0;
    CPrefKeyManager::GetKeyVal(IsInitKey, is_init);
    if (is_init == 0) {
        IsFirstTimeLaunch = true;
        CPrefKeyManager::SetKeyVal(IsInitKey, 1);
        CPrefKeyManager::SetKeyVal("VibrationOff", 0);
        CPrefKeyManager::SetKeyVal("AdsOff", 0);
        TotalCoins = InitialCoinValue;
        Save();
    } else {
        IsFirstTimeLaunch = false;
        CPrefKeyManager::GetKeyVal(TotalCoinsKey, TotalCoins);
    }
}

void CUserPersistentData::Update() { ReadDebugKeys(); }

void CUserPersistentData::UpdateObserver(CObserverArgs* obj) {
    if (obj && obj->GetKey() == CGameSubjects::ResetAllNonvolatileData) Reset();
}

void CUserPersistentData::Save() { CPrefKeyManager::SetKeyVal(TotalCoinsKey, TotalCoins); }

void CUserPersistentData::Reset() {
    CPrefKeyManager::SetKeyVal(TotalCoinsKey, 0);
    CPrefKeyManager::SetKeyVal(IsInitKey, 0);
}

void CUserPersistentData::AddCoins(int val) {
    // The debug gift can be pressed again and again: stop at the largest balance, not wrap.
    const long long sum = static_cast<long long>(TotalCoins) + val;
    // The sum is made in long long, so it cannot overflow before the clamp: 2147480000 + 10000
    // gives 2147490000, which is stored as 2147483647.
    TotalCoins = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    Save();
}

bool CUserPersistentData::SpendCoins(int val) {
    // Subtracting a negative amount would add coins, so it is refused before the balance is
    // compared.
    if (val < 0) {
        platform::Log::Error("CUserPersistentData::SpendCoins: cannot spend a negative amount (" +
                             std::to_string(val) + ")");
        return false;
    }
    // A balance equal to the price is enough: 250 coins pay 250 and leave 0.
    if (TotalCoins < val) return false;
    TotalCoins -= val;
    Save();
    return true;
}

int CUserPersistentData::GetTotalCoins() { return TotalCoins; }

void CUserPersistentData::ReadDebugKeys() {
    using platform::KeyCode;
    const platform::Input& input = GetInput();
    // Both keys are tested as held, which stays true frame after frame. The timer lets one long
    // hold reset only once per spacing, and as Awake starts it, the first reset has to wait too.
    if (input.KeyHeld(KeyCode::R) && input.KeyHeld(KeyCode::T) &&
        Timer.Tock() > DebugResetSpacingSec) {
        Reset();
        Timer.Tick();
        platform::Log::Error("Persistent Data Reset with R & T Key press by user");
    }
    if (input.KeyHeld(KeyCode::LeftShift) && input.KeyPressedThisFrame(KeyCode::C)) {
        AddCoins(DebugCoinGift);
    }
    if (input.KeyHeld(KeyCode::LeftShift) && input.KeyHeld(KeyCode::RightShift) &&
        input.KeyPressedThisFrame(KeyCode::R)) {
        // Empties the balance through the normal spending path, so the 0 is stored while the
        // first-launch mark stays set.
        SpendCoins(TotalCoins);
    }
    if (input.KeyHeld(KeyCode::LeftCommand) && input.KeyHeld(KeyCode::LeftShift) &&
        input.KeyPressedThisFrame(KeyCode::D)) {
        // Only the store is emptied; TotalCoins keeps its value, and the next Save writes it back.
        platform::Prefs().DeleteAll();
        platform::Log::Info("-------- All Keys Deleted-------");
    }
}
