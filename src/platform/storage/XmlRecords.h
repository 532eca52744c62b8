#pragma once
// Described records (see XmlFields.h) to and from XML text and files. The root element is named
// by the caller (the record's type name, e.g. CSceneInfoData); files are replaced atomically.
// Errors name the file, the element path and the problem.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/XmlFields.h"

namespace platform {

class XmlRecords {
public:
    template <XmlDescribed T>
    static std::string ToString(const T& value, std::string_view root_name) {
        pugi::xml_document document;
        WriteXmlValue(StartDocument(document, root_name), value);
        return DocumentText(document);
    }

    // Reads a T from the document element; with `expected_root` set, the root must have that
    // name. Fields without an element keep the default of a new T. On failure `out` is left as
    // it was and `error` says where and what.
    template <XmlDescribed T>
    static bool FromString(std::string_view text, T& out, std::string& error,
                           std::string_view expected_root = {}) {
        pugi::xml_document document;
        pugi::xml_node root;
        if (!ParseDocument(text, expected_root, document, root, error)) return false;
        T value{};
        XmlReadContext context("/" + std::string(root.name()));
        if (!ReadXmlValue(root, value, context)) {
            error = context.Error();
            return false;
        }
        out = std::move(value);
        return true;
    }

    template <XmlDescribed T>
    static bool SaveFile(const std::filesystem::path& path, const T& value,
                         std::string_view root_name, std::string& error) {
        return WriteText(path, ToString(value, root_name), error);
    }

    template <XmlDescribed T>
    static bool LoadFile(const std::filesystem::path& path, T& out, std::string& error,
                         std::string_view expected_root = {}) {
        std::string text;
        if (!ReadText(path, text, error)) return false;
        if (FromString(text, out, error, expected_root)) return true;
        error = "\"" + path.string() + "\": " + error;
        return false;
    }

private:
    static pugi::xml_node StartDocument(pugi::xml_document& document, std::string_view root_name);
    static std::string DocumentText(const pugi::xml_document& document);
    static bool ParseDocument(std::string_view text, std::string_view expected_root,
                              pugi::xml_document& document, pugi::xml_node& root,
                              std::string& error);
    static bool WriteText(const std::filesystem::path& path, const std::string& text,
                          std::string& error);
    static bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error);
};

}  // namespace platform
