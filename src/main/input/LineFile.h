#pragma once
// A text file written line by line while a run goes: each write is flushed, so that a run that is
// killed leaves what it had written. A write that fails is reported once, naming the file, and
// the run goes on without it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

class LineFile {
public:
    // `what` names the file's content in messages ("pointer recording").
    explicit LineFile(std::string what) : what_(std::move(what)) {}
    ~LineFile() { Close(); }
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // Creates or empties `file`. False with `error` naming it and why.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }
    // Writes and flushes `text` (whole lines).
    void Write(std::string_view text);
    void Close();

private:
    void Fail();

    std::string what_;
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};
