/*
 * Keeps a C file handle in which null means closed: Write and Close then do nothing, so callers
 * need not check. A failed write closes the file, which silences the writes after it.
 */
#include "main/input/LineFile.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

bool LineFile::Open(const std::filesystem::path& file, std::string& error) {
    Close();
    path_ = file;
    // Binary mode keeps line ends as written on every platform.
    file_ = std::fopen(file.c_str(), "wb");
    if (file_) return true;
    error = "cannot write the " + what_ + " " + file.string() + ": " + std::strerror(errno);
    return false;
}

void LineFile::Write(std::string_view text) {
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        Fail();
    }
}

void LineFile::Close() {
    if (!file_) return;
    const bool closed = std::fclose(file_) == 0;
    // Cleared even if closing failed, since the handle may not be used again.
    file_ = nullptr;
    if (!closed) {
        platform::Log::Error("cannot finish the " + what_ + " " + path_.string() + ": " +
                             std::strerror(errno));
    }
}

void LineFile::Fail() {
    // Logged before fclose, which could change errno.
    platform::Log::Error("cannot write the " + what_ + " " + path_.string() + ": " +
                         std::strerror(errno) + "; it stops here and the run goes on");
    std::fclose(file_);
    file_ = nullptr;
}
