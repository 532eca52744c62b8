/*
 * Holds one descriptor open between calls and adds text at the end of its file. Open must succeed
 * before Append, and failures come back as false with a message. The path stays set after Close,
 * so a later refusal can still name the file.
 */
#include "platform/storage/AppendFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

std::string Failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string("cannot ") + what + " \"" + path.string() +
           "\": " + std::generic_category().message(err);
}

}  // namespace

bool AppendFile::Open(const std::filesystem::path& path, std::string& error) {
    // Releases the earlier descriptor first, so a failed Open leaves the object closed.
    Close();
    path_ = path;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = Failure("create the folder of", path, ec.value());
        return false;
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ >= 0) return true;
    error = Failure("open for appending", path, errno);
    return false;
}

bool AppendFile::Append(std::string_view text, std::string& error) {
    if (fd_ < 0) {
        error = "cannot append to \"" + path_.string() + "\": it is not open";
        return false;
    }
    // O_APPEND puts each write at the end; a short write goes on where it stopped.
    while (!text.empty()) {
        const ssize_t written = ::write(fd_, text.data(), text.size());
        if (written < 0) {
            // A signal arrived before any byte was written, so the same text is tried again.
            if (errno == EINTR) continue;
            error = Failure("append to", path_, errno);
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void AppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second Close, such as the destructor's, do nothing.
    fd_ = -1;
}

}  // namespace platform
