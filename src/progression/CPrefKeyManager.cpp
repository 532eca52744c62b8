/*
 * Forwards typed reads and writes of preferences to the platform's store, the overload being
 * picked by the value's type.
 */
#include "progression/CPrefKeyManager.h"

#include "platform/storage/PrefStore.h"

void CPrefKeyManager::SetKeyVal(const std::string& key, int val) {
    platform::Prefs().SetInt(key, val);
}

void CPrefKeyManager::SetKeyVal(const std::string& key, float val) {
    platform::Prefs().SetFloat(key, val);
}

void CPrefKeyManager::SetKeyVal(const std::string& key, const std::string& val) {
    platform::Prefs().SetString(key, val);
}

// The store yields the default for an absent key and for one held with another type.
bool CPrefKeyManager::GetKeyVal(const std::string& key, int& val) {
    // The output is overwritten even when the key is absent, so a caller's earlier value does not
    // survive. The result tells presence only, not whether the type matched.
    val = platform::Prefs().GetInt(key);
    return platform::Prefs().HasKey(key);
}

bool CPrefKeyManager::GetKeyVal(const std::string& key, float& val) {
    val = platform::Prefs().GetFloat(key);
    return platform::Prefs().HasKey(key);
}

bool CPrefKeyManager::GetKeyVal(const std::string& key, std::string& val) {
    val = platform::Prefs().GetString(key);
    return platform::Prefs().HasKey(key);
}
