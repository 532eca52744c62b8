#pragma once
// Loading an XML text file of the content folder into a document, and saving a document back
// over a file that already exists.
#include <pugixml.hpp>
#include <string>

class CXmlUtil {
public:
    // `xml_file` is a path inside the content folder. A file that cannot be read or parsed is
    // an error line; the document is returned in every case (empty then).
    static pugi::xml_document LoadXml(const std::string& xml_file);
    // Writes nothing when `filepath` does not name an existing file; false when nothing was
    // written.
    static bool WriteXml(const std::string& filepath, const pugi::xml_document& xml_doc);
};
