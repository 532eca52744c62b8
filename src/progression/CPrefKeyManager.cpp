#include "progression/CPrefKeyManager.h"

#include "platform/storage/PrefStore.h"

namespace {

bool IsStoredAs(const std::string& key, platform::PrefType type) {
    return platform::Prefs().TypeOf(key) == type;
}

}  // namespace

void CPrefKeyManager::SetKeyVal(const std::string& key, int val) {
    platform::Prefs().SetInt(key, val);
}

void CPrefKeyManager::SetKeyVal(const std::string& key, float val) {
    platform::Prefs().SetFloat(key, val);
}

void CPrefKeyManager::SetKeyVal(const std::string& key, const std::string& val) {
    platform::Prefs().SetString(key, val);
}

bool CPrefKeyManager::GetKeyVal(const std::string& key, int& val) {
    const bool present = IsStoredAs(key, platform::PrefType::Int);
    val = present ? platform::Prefs().GetInt(key) : 0;
    return present;
}

bool CPrefKeyManager::GetKeyVal(const std::string& key, float& val) {
    const bool present = IsStoredAs(key, platform::PrefType::Float);
    val = present ? platform::Prefs().GetFloat(key) : 0.0f;
    return present;
}

bool CPrefKeyManager::GetKeyVal(const std::string& key, std::string& val) {
    const bool present = IsStoredAs(key, platform::PrefType::String);
    val = present ? platform::Prefs().GetString(key) : std::string();
    return present;
}
