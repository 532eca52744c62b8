#pragma once
// One process-wide T, made on first use or read from its saved XML file in the persistent-data
// folder. T is a record that CNonvolatileAccessor can read and write.
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "progression/CNonvolatileAccessor.h"

template <CXmlRecord T>
class CSingleton {
public:
    static T& GetInstance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }

    // When there is no T yet, reads it from `path`; null when there is none and none was read.
    static T* GetSavedInstance(const std::string& path) {
        if (!instance_) {
            bool is_loaded = false;
            if (std::optional<T> read = CNonvolatileAccessor<T>().Read(path, is_loaded)) {
                instance_ = std::make_unique<T>(std::move(*read));
            }
        }
        return instance_.get();
    }

    // False (and an error line) when there is no T to save or the write failed.
    static bool Save(const std::string& path) {
        if (!instance_) {
            platform::Log::Error(std::string("CSingleton<") + T::XmlName +
                                 ">::Save: there is no instance to save to \"" + path + "\"");
            return false;
        }
        return CNonvolatileAccessor<T>().Write(*instance_, path);
    }

    // Forgets the instance (a new run of the game, or a test).
    static void ResetInstance() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};
