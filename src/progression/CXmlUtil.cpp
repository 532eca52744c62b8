/*
 * Moves XML between files and pugixml documents. LoadXml resolves its path in the content folder,
 * reads the whole text and parses it, while WriteXml uses its path as given and replaces the file
 * through AtomicFile. Failures to read, parse or write end up as error lines, not exceptions.
 */
#include "progression/CXmlUtil.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolders.h"

namespace {

// Reads the content file; false with `error` saying why.
bool ReadContentText(const std::string& xml_file, std::string& text, std::string& error) {
    std::filesystem::path path;
    if (!platform::DataFolders::Current().Resolve(xml_file, path, error)) return false;
    switch (platform::AtomicFile::Read(path, text, error)) {
        case platform::AtomicFile::ReadStatus::Ok:
            return true;
        case platform::AtomicFile::ReadStatus::Missing:
            // A missing file gets its message here, whereas a failed read passes on the text that
            // AtomicFile put into `error`.
            error = "no such file \"" + path.string() + "\"";
            return false;
        case platform::AtomicFile::ReadStatus::Failed:
            return false;
    }
    return false;
}

}  // namespace

pugi::xml_document CXmlUtil::LoadXml(const std::string& xml_file) {
    pugi::xml_document document;
    std::string text;
    std::string error;
    if (!ReadContentText(xml_file, text, error)) {
        platform::Log::Error("Error loading " + xml_file + ":\n" + error);
    } else {
        const pugi::xml_parse_result parsed = document.load_buffer(
            text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            platform::Log::Error("Error loading " + xml_file + ":\n" + parsed.description() +
                                 " at offset " + std::to_string(parsed.offset));
            // After a parse error pugixml can keep the part of the tree it had built; the reset
            // makes sure the caller gets an empty document, not half of one.
            document.reset();
        }
    }
    platform::Log::Info(xml_file + " loaded");
    return document;
}

bool CXmlUtil::WriteXml(const std::string& filepath, const pugi::xml_document& xml_doc) {
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file, and this return logs nothing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(filepath), ec)) return false;
    std::ostringstream out;
    xml_doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string error;
    // The document is turned into text in memory first, so the file is handed its full content in
    // one call.
    if (platform::AtomicFile::Write(filepath, out.str(), error)) return true;
    platform::Log::Error("CXmlUtil::WriteXml: " + error);
    return false;
}
