/*
 * Loads and saves the whole set of preference values as one JSON file. Load tells a missing,
 * unreadable, corrupt or good file apart and passes a corrupt one to SetAside, which renames it.
 * When the old file has to stay where it is, refuse_reason_ is filled, and Store then declines
 * every write. Load must therefore run before Store for that protection to work.
 */
#include "platform/storage/FilePrefBackend.h"

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PrefJson.h"

namespace platform {

namespace {

// The first "<file>.corrupt-N" that is not taken, so earlier set-aside files are kept too.
std::filesystem::path FreeSetAsidePath(const std::filesystem::path& file) {
    // With ".corrupt-1" and ".corrupt-2" present, the loop returns ".corrupt-3".
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link also counts as taken. When the
        // status can't be read, exists() yields false and the loop ends; the caller's rename then
        // meets any real trouble.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            return candidate;
        }
    }
}

}  // namespace

FilePrefBackend::FilePrefBackend(std::filesystem::path file) : file_(std::move(file)) {}

PrefValues FilePrefBackend::Load() {
    set_aside_.clear();
    refuse_reason_.clear();
    std::string text;
    std::string error;
    switch (AtomicFile::Read(file_, text, error)) {
        case AtomicFile::ReadStatus::Missing:
            return {};
        case AtomicFile::ReadStatus::Failed:
            // Writing now would replace a file we never saw: keep it and stay in memory.
            Log::Error("preferences: " + error + "; keeping the file as it is and not saving");
            refuse_reason_ = "\"" + file_.string() + "\" could not be read at start-up";
            return {};
        case AtomicFile::ReadStatus::Ok:
            break;
    }
    PrefValues values;
    std::string problem;
    if (PrefJson::Decode(text, values, problem)) return values;
    // The result can be ignored: on failure SetAside has already filled refuse_reason_, which
    // blocks later writes.
    SetAside(problem);
    return {};
}

bool FilePrefBackend::SetAside(const std::string& problem) {
    const std::filesystem::path target = FreeSetAsidePath(file_);
    std::error_code ec;
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        Log::Error("preferences: \"" + file_.string() + "\" is corrupt (" + problem +
                   ") and could not be set aside as \"" + target.string() + "\": " + ec.message() +
                   "; not saving, so it is not overwritten");
        refuse_reason_ = "corrupt \"" + file_.string() + "\" could not be set aside";
        return false;
    }
    set_aside_ = target;
    Log::Error("preferences: \"" + file_.string() + "\" is corrupt (" + problem +
               "); set aside as \"" + target.string() + "\", starting with no saved values");
    return true;
}

bool FilePrefBackend::Store(const PrefValues& values, std::string& error) {
    if (!refuse_reason_.empty()) {
        error = "not saving \"" + file_.string() + "\": " + refuse_reason_;
        return false;
    }
    // Counted before the write, so failed attempts are included but refused ones are not.
    ++write_count_;
    return AtomicFile::Write(file_, PrefJson::Encode(values), error);
}

}  // namespace platform
