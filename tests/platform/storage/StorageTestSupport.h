#pragma once
// Test helpers for storage: a fresh temporary folder per test, file reads and writes, and a
// log capture.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform::storage_test {

// A fresh folder per test.
class TempDir : public testsupport::TempFolder {
public:
    TempDir() : TempFolder("storage") {}
};

using LogCapture = testsupport::LogCapture;

using testsupport::ReadFile;
using testsupport::WriteFile;

}  // namespace platform::storage_test
