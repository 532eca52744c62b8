#pragma once
// The record of one SDK stand-in: every call, with its arguments, as one JSON line
//   {"call":"NewDesignEvent","args":{...},"status":"accepted"}
//   {"call":"NewDesignEvent","args":{...},"status":"rejected","reason":"..."}
// kept in memory (the newest MaxLinesInMemory, for tests and the page) and, once a native run
// asks for it, appended to DATA_DIR/analytics/<sdk>.jsonl, written at once so a crash keeps
// every line before it. A file that cannot be written is reported once; the game goes on.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/sdk/analytics/JsonLineWriter.h"
#include "platform/storage/AppendFile.h"

namespace platform {

class SdkCallLog {
public:
    static constexpr std::size_t MaxLinesInMemory = 4096;

    // `sdk` names the file ("gameanalytics" writes gameanalytics.jsonl).
    explicit SdkCallLog(std::string sdk) : sdk_(std::move(sdk)) {}

    void Accepted(std::string_view call, const JsonLineWriter& args);
    void Rejected(std::string_view call, const JsonLineWriter& args, std::string_view reason);

    const std::deque<std::string>& Lines() const { return lines_; }
    // Forgets the lines in memory; the file keeps them.
    void Clear() { lines_.clear(); }
    const std::string& Sdk() const { return sdk_; }

    // Native runs write the files (into the data folder of the time); tests and the page keep
    // the lines in memory only.
    static void SetWritesFiles(bool writes);
    static bool WritesFiles();

private:
    void Record(std::string line);
    void WriteToFile(const std::string& line);

    std::string sdk_;
    std::deque<std::string> lines_;
    AppendFile file_;
    bool file_failed_ = false;
};

}  // namespace platform
