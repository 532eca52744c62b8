/*
 * Saves a whole file by writing a temporary beside it and renaming that over the target, and reads
 * whole files back. Each system step of a save goes through RunStep, which turns it into 0 or an
 * errno and lets a test hook fail it. The order is fixed: write, sync, close, rename, then sync
 * the folder. The first error among the steps up to the rename is the one reported.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

// A static inside a function exists from its first use, whatever the order in which other statics
// are set up. The whole process shares it without a lock, so set it while no save is running.
AtomicFile::FaultHook& Hook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

std::string ErrnoText(int err) { return std::generic_category().message(err); }

// Runs one system call of a step, unless the test hook makes the step fail first.
// Returns 0 on success, the errno otherwise.
template <class Call>
int RunStep(AtomicFile::Step step, Call&& call) {
    // An injected errno returns before the call, so the real step never runs.
    if (Hook()) {
        if (const int injected = Hook()(step); injected != 0) return injected;
    }
    // The errno is read straight after the call, so a callable that returns false must leave in
    // errno the reason for its failure.
    return call() ? 0 : errno;
}

// A write may take fewer bytes than asked: if 60 of 100 are taken, the next pass offers the
// remaining 40 from offset 60.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A bare file name has an empty parent, which cannot be opened as a folder, so the current folder
// stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL): the rename
// has happened anyway, so that is not a failure.
int SyncFolder(const std::filesystem::path& folder) {
    return RunStep(AtomicFile::Step::SyncFolder, [&] {
        const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir_fd < 0) return false;
        const bool synced = ::fsync(dir_fd) == 0 || errno == EINVAL || errno == ENOTSUP;
        // Closing may overwrite errno, and RunStep still has to see the one from fsync.
        const int saved = errno;
        ::close(dir_fd);
        errno = saved;
        return synced;
    });
}

std::string Failure(const std::filesystem::path& path, AtomicFile::Step step, int err) {
    return "cannot save \"" + path.string() + "\": " + AtomicFile::StepName(step) +
           " failed: " + ErrnoText(err);
}

}  // namespace

const char* AtomicFile::StepName(Step step) {
    switch (step) {
        case Step::Open:
            return "creating the temporary file";
        case Step::Write:
            return "writing the temporary file";
        case Step::Sync:
            return "syncing the temporary file";
        case Step::Close:
            return "closing the temporary file";
        case Step::Rename:
            return "renaming the temporary file over the old one";
        case Step::SyncFolder:
            return "syncing the folder";
    }
    return "?";
}

// Appends to the name itself: "a/save.dat" gives "a/save.dat.tmp". Staying in the target's folder
// normally keeps both on one file system, which rename needs.
std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content,
                       std::string& error) {
    const std::filesystem::path temp = TempPathFor(path);
    int fd = -1;
    if (const int err = RunStep(Step::Open, [&] {
            // O_TRUNC empties a temporary left by an earlier crash, so none of its old bytes end
            // up in the new file.
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return fd >= 0;
        })) {
        error = Failure(path, Step::Open, err);
        return false;
    }
    int err = RunStep(Step::Write, [&] { return WriteAll(fd, content); });
    Step failed = Step::Write;
    if (err == 0) {
        // Must come before the rename. Otherwise a power cut could leave the target's name on
        // content that never reached the disk.
        err = RunStep(Step::Sync, [&] { return ::fsync(fd) == 0; });
        failed = Step::Sync;
    }
    // Close even after a failure, but report the first problem.
    const int close_err = RunStep(Step::Close, [&] { return ::close(fd) == 0; });
    if (err == 0 && close_err != 0) {
        err = close_err;
        failed = Step::Close;
    }
    if (err == 0) {
        err = RunStep(Step::Rename, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
        failed = Step::Rename;
    }
    // The message uses the saved err, so it does not matter what unlink does to errno.
    if (err != 0) {
        ::unlink(temp.c_str());
        error = Failure(path, failed, err);
        return false;
    }
    if (const int sync_err = SyncFolder(FolderOf(path))) {
        error = Failure(path, Step::SyncFolder, sync_err);
        return false;
    }
    return true;
}

AtomicFile::ReadStatus AtomicFile::Read(const std::filesystem::path& path, std::string& content,
                                        std::string& error) {
    // Missing and a failed open therefore leave content empty; an error in the middle of reading
    // leaves the bytes got so far.
    content.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file in place of a folder on the way means there is no such file either.
        if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
        error = "cannot read \"" + path.string() + "\": " + ErrnoText(errno);
        return ReadStatus::Failed;
    }
    char buffer[16384];
    // Reads until a call returns 0 and does not ask for the size. With full reads, 40000 bytes
    // arrive as 16384, 16384 and 7232.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Builds the message before the close below can change errno.
            error = "cannot read \"" + path.string() + "\": " + ErrnoText(errno);
            ::close(fd);
            return ReadStatus::Failed;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

void AtomicFile::SetFaultHookForTesting(FaultHook hook) { Hook() = std::move(hook); }

}  // namespace platform
