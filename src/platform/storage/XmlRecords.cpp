/*
 * Does the part of reading and writing XML that does not depend on the record type. To save,
 * StartDocument returns an empty root for the caller to fill, then DocumentText and WriteText
 * carry it to disk. To load, ReadText fetches the text and ParseDocument hands back the root the
 * caller reads its fields from. No state is kept between calls; the caller owns the document, and
 * the root handle is usable only while that document lives.
 */
#include "platform/storage/XmlRecords.h"

#include <algorithm>
#include <sstream>

#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

// White space alone inside an element is a string's value, so keep it when it is the only
// content; indentation between elements is still dropped.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::string LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    const std::string_view before = text.substr(0, end);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t line_start = before.rfind('\n');
    const std::size_t column = line_start == std::string_view::npos ? end + 1 : end - line_start;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

pugi::xml_node XmlRecords::StartDocument(pugi::xml_document& document, std::string_view root_name) {
    // The declaration goes in before the root, since XML allows it only at the very start.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // The copy supplies the terminating zero that a string_view does not promise.
    return document.append_child(std::string(root_name).c_str());
}

std::string XmlRecords::DocumentText(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool XmlRecords::ParseDocument(std::string_view text, std::string_view expected_root,
                               pugi::xml_document& document, pugi::xml_node& root,
                               std::string& error) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_utf8);
    // This status also makes `parsed` false, so it has to be tested before the general failure
    // below to get its own message.
    if (parsed.status == pugi::status_no_document_element) {
        error = "the document holds no record";
        return false;
    }
    if (!parsed) {
        error =
            "not valid XML: " + LineAndColumn(text, parsed.offset) + ": " + parsed.description();
        return false;
    }
    root = document.document_element();
    // An empty `expected_root` accepts a root of any name.
    if (!expected_root.empty() && root.name() != expected_root) {
        error = "/" + std::string(root.name()) + ": the root element should be " +
                std::string(expected_root);
        return false;
    }
    return true;
}

bool XmlRecords::WriteText(const std::filesystem::path& path, const std::string& text,
                           std::string& error) {
    return AtomicFile::Write(path, text, error);
}

bool XmlRecords::ReadText(const std::filesystem::path& path, std::string& text,
                          std::string& error) {
    switch (AtomicFile::Read(path, text, error)) {
        case AtomicFile::ReadStatus::Ok:
            return true;
        // Read reports a missing file as a status of its own; here it becomes an error, because a
        // record that was asked for has to exist.
        case AtomicFile::ReadStatus::Missing:
            error = "cannot read \"" + path.string() + "\": no such file";
            return false;
        case AtomicFile::ReadStatus::Failed:
            return false;
    }
    return false;
}

}  // namespace platform
