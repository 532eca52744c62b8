#pragma once
// Whole-file replacement that a crash cannot tear: the new content goes to a temporary file
// beside the target, is synced, renamed over the target, and the folder is synced. Readers see
// either the old file or the new one, never a mix.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    // The steps of a replacement, named so a test can make one of them fail.
    enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

    enum class ReadStatus { Ok, Missing, Failed };

    // Replaces `path` with `content`. On failure the old file is untouched, the temporary is
    // removed and `error` names the path, the step and the system's reason.
    static bool Write(const std::filesystem::path& path, std::string_view content,
                      std::string& error);

    // Reads the whole file. Missing (no file, or a folder on the way is not one) is not an
    // error; any other failure fills `error`.
    static ReadStatus Read(const std::filesystem::path& path, std::string& content,
                           std::string& error);

    // The temporary used while replacing `path`; only a crash leaves it behind.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    static const char* StepName(Step step);

    // Test hook: called before each step; a non-zero errno makes that step fail as if the
    // system had refused it. An empty hook removes it.
    using FaultHook = std::function<int(Step)>;
    static void SetFaultHookForTesting(FaultHook hook);
};

}  // namespace platform
