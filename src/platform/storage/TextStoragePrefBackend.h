#pragma once
// Keeps the preference values as one text item of a TextStorage (the browser's localStorage),
// in PrefJson form, under "<prefix>prefs". A value that cannot be understood is set aside under
// "<prefix>prefs.corrupt-N" and the game starts without saved values; a storage that fails
// (none at all, a full quota) leaves the values in memory and the game plays on.
#include <memory>
#include <string>

#include "platform/storage/PrefBackend.h"
#include "platform/storage/TextStorage.h"

namespace platform {

class TextStoragePrefBackend : public PrefBackend {
public:
    static constexpr const char* DefaultPrefix = "carryon:";

    explicit TextStoragePrefBackend(std::unique_ptr<TextStorage> storage,
                                    std::string prefix = DefaultPrefix);

    PrefValues Load() override;
    bool Store(const PrefValues& values, std::string& error) override;

    const std::string& Key() const { return key_; }
    // Where the last load put a corrupt value; empty when it did not.
    const std::string& SetAsideKey() const { return set_aside_key_; }

private:
    void SetAside(const std::string& text, const std::string& problem);
    std::string FreeSetAsideKey();

    std::unique_ptr<TextStorage> storage_;
    std::string key_;
    std::string set_aside_key_;
};

}  // namespace platform
