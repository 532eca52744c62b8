#pragma once
// The XML file accessor of a record type. The record is described for platform::XmlRecords
// (an XmlDescription specialisation) and names its root element with
// `static constexpr const char* XmlName`. Relative names are resolved inside the persistent-data
// folder (or the content folder for ReadOnAndroid); a name that would leave it is refused.
// Nothing here throws: a file that does not hold the record is an error line and reads as none.
#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/XmlRecords.h"
#include "progression/INonvolatileAccessor.h"

template <class T>
concept CXmlRecord = platform::XmlDescribed<T> && requires {
    { T::XmlName } -> std::convertible_to<const char*>;
};

template <CXmlRecord T>
class CNonvolatileAccessor : public INonvolatileAccessor<T> {
public:
    bool IsExist(const std::string& abs_path) override {
        std::error_code ec;
        return std::filesystem::is_regular_file(std::filesystem::path(abs_path), ec);
    }

    bool IsExistRelative(const std::string& rel_path) override {
        std::string path;
        if (!ResolveData(rel_path, path)) return false;
        platform::Log::Info("Read Attempt: " + path);
        return IsExist(path);
    }

    bool Write(const T& val, const std::string& file_name) override {
        std::string path;
        if (!ResolveData(file_name, path)) return false;
        return WriteAbsolute(val, path);
    }

    bool WriteAbsolute(const T& val, const std::string& absolute_path) override {
        std::string error;
        if (platform::XmlRecords::SaveFile(absolute_path, val, T::XmlName, error)) return true;
        platform::Log::Error(Kind() + " not written: " + error);
        return false;
    }

    std::optional<T> Read(const std::string& file_name, bool& is_loaded) override {
        is_loaded = false;
        std::string path;
        if (!ResolveData(file_name, path)) return std::nullopt;
        return ReadAbsoulte(path, is_loaded);
    }

    std::optional<T> ReadAbsoulte(const std::string& absolute_path, bool& is_loaded) override {
        is_loaded = false;
        platform::Log::Info("Read Attempt: " + absolute_path);
        if (!IsExist(absolute_path)) return std::nullopt;
        return ParseFile(absolute_path, is_loaded);
    }

    // Our platforms have no packed streaming assets: the file is read like any other.
    std::optional<T> ReadAbsoulteFromStreamingAsset(const std::string& file_name,
                                                    bool& is_loaded) override {
        return Read(file_name, is_loaded);
    }

    // The content folder is a plain folder here, so the file is read directly; the log lines
    // follow the steps of the packaged read that they stand for.
    std::optional<T> ReadOnAndroid(const std::string& file_name, bool& is_loaded) override {
        is_loaded = false;
        std::filesystem::path resolved;
        std::string error;
        if (!platform::DataFolders::Current().Resolve(file_name, resolved, error)) {
            platform::Log::Error(Kind() + " not read: " + error);
            return std::nullopt;
        }
        const std::string path = resolved.string();
        platform::Log::Info("Read Attempt On Android: " + path);
        if (!IsExist(path)) {
            // The packaged read would go on and fail as a request error.
            platform::Log::Info("Read Attempt On Android Failed, File not exist: " + path);
            platform::Log::Info("XYZW Read Attempt HTTP or Network Error");
            return std::nullopt;
        }
        platform::Log::Info("XYZW Next step is load stream");
        std::error_code ec;
        if (std::filesystem::file_size(resolved, ec) > 0 && !ec) {
            platform::Log::Info("XYZW Stream Data is Ok");
        }
        platform::Log::Info("XYZW Deserialiazing Stream...");
        std::optional<T> value = ParseFile(path, is_loaded);
        if (!is_loaded) return std::nullopt;
        platform::Log::Info("XYZW Deserialized Stream success");
        platform::Log::Info("XYZW Deserialized Stream is ok");
        return value;
    }

private:
    static std::string Kind() { return std::string(T::XmlName) + " record"; }

    static bool ResolveData(const std::string& file_name, std::string& path) {
        std::filesystem::path resolved;
        std::string error;
        if (!platform::DataFolders::Current().ResolveData(file_name, resolved, error)) {
            platform::Log::Error(Kind() + " file refused: " + error);
            return false;
        }
        path = resolved.string();
        return true;
    }

    static std::optional<T> ParseFile(const std::string& path, bool& is_loaded) {
        T value{};
        std::string error;
        if (!platform::XmlRecords::LoadFile(path, value, error, T::XmlName)) {
            // The error names the file and, for a bad document, the element and the problem.
            platform::Log::Error(Kind() + " not read: " + error);
            is_loaded = false;
            return std::nullopt;
        }
        is_loaded = true;
        return value;
    }
};
