/*
 * Holds typed preference values in a map and hands the whole map to the back-end when something
 * changed. Getters go through Find and setters through Set, which raises dirty_ only for a real
 * change. Save clears dirty_ once the back-end accepts the values, so after a failure the next end
 * of frame tries again.
 */
#include "platform/storage/PrefStore.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

// A function-local static is initialised on first use, whatever the order in which other files'
// statics are built. The pointer does not own the store, so a host must reset it before destroying
// its own.
PrefStore*& CurrentStore() {
    static PrefStore* current = nullptr;
    return current;
}

// Same type and same bits: -0 after 0 or a NaN payload still counts as a change.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Storing int 1 over float 1.0 is a change, since the type is kept too. Equal indexes also
    // guarantee that std::get below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // With == a NaN would differ from itself, and setting it every frame would cause a write
        // every frame.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
    // Loaded values leave dirty_ false, so a run that changes nothing writes nothing.
    if (backend_) values_ = backend_->Load();
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PrefStore::GetInt(std::string_view key, int default_value) const {
    const PrefValue* value = Find(key);
    // get_if gives null on a type mismatch, so GetInt on a stored float 2.0 returns the default
    // rather than 2.
    const int* v = value ? std::get_if<int>(value) : nullptr;
    return v ? *v : default_value;
}

float PrefStore::GetFloat(std::string_view key, float default_value) const {
    const PrefValue* value = Find(key);
    const float* v = value ? std::get_if<float>(value) : nullptr;
    return v ? *v : default_value;
}

std::string PrefStore::GetString(std::string_view key, std::string_view default_value) const {
    const PrefValue* value = Find(key);
    const std::string* v = value ? std::get_if<std::string>(value) : nullptr;
    return v ? *v : std::string(default_value);
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        // Leaves dirty_ as it was: an earlier change may still be waiting to be written.
        return;
    }
    dirty_ = true;
}

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PrefType> PrefStore::TypeOf(std::string_view key) const {
    const PrefValue* value = Find(key);
    if (!value) return std::nullopt;
    // The cast below relies on the variant and PrefType sharing one order; reordering either would
    // make TypeOf report wrong types.
    static_assert(std::is_same_v<std::variant_alternative_t<0, PrefValue>, int> &&
                  std::is_same_v<std::variant_alternative_t<1, PrefValue>, float>);
    // The variant holds int, float, string in the order of PrefType.
    return static_cast<PrefType>(value->index());
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PrefStore::Save() {
    if (!dirty_) return true;
    if (!backend_) {
        dirty_ = false;
        return true;
    }
    std::string error;
    const bool ok = backend_->Store(values_, error);
    ReportWrite(ok, error);
    if (ok) dirty_ = false;
    return ok;
}

// A failing disk would fail every frame: log a problem once, and again only when it changes
// or after it went away.
void PrefStore::ReportWrite(bool ok, const std::string& error) {
    if (ok) {
        if (!last_error_.empty()) Log::Info("preferences: saved again after an earlier failure");
        last_error_.clear();
        return;
    }
    // The same error on a hundred frames logs one line, while errors A, B, A log three.
    if (error == last_error_) return;
    last_error_ = error;
    Log::Error("preferences: " + error + "; values kept in memory, retrying next frame");
}

void PrefStore::SetCurrent(PrefStore* store) { CurrentStore() = store; }

PrefStore& PrefStore::Current() {
    // Built on the first call and kept until exit, so values set here survive while a host's store
    // is current and reappear after SetCurrent(nullptr).
    static PrefStore in_memory;
    PrefStore* current = CurrentStore();
    return current ? *current : in_memory;
}

}  // namespace platform
