#pragma once
// Keeps the preference values in one JSON file (normally prefs.json in the data folder), replaced
// atomically on every write. A file that cannot be understood is set aside, never overwritten.
#include <filesystem>

#include "platform/storage/PrefBackend.h"

namespace platform {

class FilePrefBackend : public PrefBackend {
public:
    explicit FilePrefBackend(std::filesystem::path file);

    // A missing file is a first launch. A corrupt one (bad JSON, wrong shape) is renamed to
    // "<file>.corrupt-N", reported with one error line, and the store starts empty. A file that
    // can be neither read nor set aside is left alone and this back-end then refuses to write.
    PrefValues Load() override;
    bool Store(const PrefValues& values, std::string& error) override;

    const std::filesystem::path& File() const { return file_; }
    // Where the last load put a corrupt file; empty when it did not.
    const std::filesystem::path& SetAsidePath() const { return set_aside_; }
    // Writes attempted so far (tests check the once-per-frame rule with it).
    int WriteCount() const { return write_count_; }

private:
    bool SetAside(const std::string& problem);

    std::filesystem::path file_;
    std::filesystem::path set_aside_;
    std::string refuse_reason_;
    int write_count_ = 0;
};

}  // namespace platform
