/*
 * Accepted() and Rejected() build the whole JSON line and pass it to Record(), which offers it to
 * the file and then keeps it in memory. The file is opened lazily by the first line that needs it,
 * and again when the data folder changes.
 */
#include "platform/sdk/analytics/SdkCallLog.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolders.h"

namespace platform {

namespace {

// One switch for the whole process, shared by every SdkCallLog; it starts off.
bool& WritesFilesFlag() {
    static bool writes = false;
    return writes;
}

}  // namespace

void SdkCallLog::SetWritesFiles(bool writes) { WritesFilesFlag() = writes; }
bool SdkCallLog::WritesFiles() { return WritesFilesFlag(); }

void SdkCallLog::Accepted(std::string_view call, const JsonLineWriter& args) {
    Record(JsonLineWriter()
               .Text("call", call)
               .Object("args", args)
               .Text("status", "accepted")
               .Finished());
}

void SdkCallLog::Rejected(std::string_view call, const JsonLineWriter& args,
                          std::string_view reason) {
    Record(JsonLineWriter()
               .Text("call", call)
               .Object("args", args)
               .Text("status", "rejected")
               .Text("reason", reason)
               .Finished());
}

void SdkCallLog::Record(std::string line) {
    // The file comes first because the line is moved into the deque below and must not be read
    // after that.
    if (WritesFiles()) WriteToFile(line);
    // With 4096 lines held, the oldest leaves before the new one enters, so the limit is never
    // passed.
    if (lines_.size() == MaxLinesInMemory) lines_.pop_front();
    lines_.push_back(std::move(line));
}

void SdkCallLog::WriteToFile(const std::string& line) {
    const std::filesystem::path& folder = Folders().DataFolder();
    // With no data folder the line stays in memory, and file_failed_ is left alone so that later
    // calls try again.
    if (folder.empty()) return;
    const std::filesystem::path path = folder / "analytics" / (sdk_ + ".jsonl");
    std::string error;
    if (file_.Path() != path || !file_.IsOpen()) {
        // A new data folder is a fresh chance for a file that failed in the old one.
        if (file_.Path() != path) file_failed_ = false;
        if (file_failed_) return;
        if (!file_.Open(path, error)) {
            file_failed_ = true;
            Log::Error("SDK call log " + sdk_ + ": " + error + "; its calls stay in memory only");
            return;
        }
    }
    if (!file_.Append(line + "\n", error)) {
        // Once closed, the file sends the next line through the branch above, where file_failed_
        // is looked at before another open.
        file_.Close();
        file_failed_ = true;
        Log::Error("SDK call log " + sdk_ + ": " + error + "; its calls stay in memory only");
    }
}

}  // namespace platform
