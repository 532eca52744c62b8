#pragma once
// A file that only grows: each Append adds whole lines at its end in one write, so a crash keeps
// every line written before it and never leaves one torn. Opening never empties the file, so a
// later run goes on after the lines of the earlier ones.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens `path` for appending, creating it and its folder when missing. False with `error`
    // naming the path and the system's reason.
    bool Open(const std::filesystem::path& path, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    // Appends `text` (whole lines). False with `error` when the system refused it.
    bool Append(std::string_view text, std::string& error);
    void Close();

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace platform
