#pragma once
// Reads and writes one record type as an XML file. Reads return none (std::nullopt) when there
// is nothing to read; `is_loaded` tells whether a file was read as a record.
#include <optional>
#include <string>

template <class T>
class INonvolatileAccessor {
public:
    virtual ~INonvolatileAccessor() = default;

    virtual bool IsExist(const std::string& abs_path) = 0;
    // Relative to the persistent-data folder.
    virtual bool IsExistRelative(const std::string& rel_path) = 0;

    // Both return false (and log why) when nothing was written.
    virtual bool Write(const T& val, const std::string& file_name) = 0;
    virtual bool WriteAbsolute(const T& val, const std::string& absolute_path) = 0;

    virtual std::optional<T> Read(const std::string& file_name, bool& is_loaded) = 0;
    virtual std::optional<T> ReadAbsoulte(const std::string& absolute_path, bool& is_loaded) = 0;
    virtual std::optional<T> ReadAbsoulteFromStreamingAsset(const std::string& file_name,
                                                            bool& is_loaded) = 0;
    // A read of the read-only content folder.
    virtual std::optional<T> ReadOnAndroid(const std::string& file_name, bool& is_loaded) = 0;
};
