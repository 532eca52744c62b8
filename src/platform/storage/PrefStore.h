#pragma once
// The preference store: small int, float and string values by key for settings and progress.
// Values live in memory; a back-end keeps them across runs, written at most once per frame
// and only when something changed, so a crash loses at most the current frame.
//
// A value keeps the type it was last set with. Reading it as another type yields the default,
// as an absent key does; setting it with another type replaces it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/PrefBackend.h"

namespace platform {

enum class PrefType { Int, Float, String };

class PrefStore {
public:
    // Loads the back-end's values. Without a back-end the values live in memory only.
    explicit PrefStore(std::unique_ptr<PrefBackend> backend = nullptr);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int default_value = 0) const;
    float GetFloat(std::string_view key, float default_value = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view default_value = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    std::optional<PrefType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now when something changed since the last write; true when nothing is left
    // unwritten. A failed write is logged and kept for the next try.
    bool Save();
    // The host calls this once at the end of every frame: one write at most.
    void EndOfFrame() { Save(); }
    bool IsDirty() const { return dirty_; }

    const PrefValues& Values() const { return values_; }
    PrefBackend* Backend() const { return backend_.get(); }

    // The store that Prefs() returns. The host sets its own; null restores the built-in one,
    // which is in memory only, so nothing reaches the disk unless a host asked for it.
    static void SetCurrent(PrefStore* store);
    static PrefStore& Current();

private:
    void Set(std::string_view key, PrefValue value);
    const PrefValue* Find(std::string_view key) const;
    void ReportWrite(bool ok, const std::string& error);

    std::unique_ptr<PrefBackend> backend_;
    PrefValues values_;
    bool dirty_ = false;
    std::string last_error_;
};

// The current preference store.
inline PrefStore& Prefs() { return PrefStore::Current(); }

}  // namespace platform
