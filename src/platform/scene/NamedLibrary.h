#pragma once
// Shared assets that content names (materials, audio clips): one instance per name, added before
// scenes are built or loaded on first use through a loader (materials of content/materials/),
// looked up by the components that read a name from their fields.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

// `Ptr` is a shared pointer to the asset, which has a `Name()`.
template <class Ptr>
class NamedLibrary {
public:
    // Builds an asset that content names but nobody added; null with `error` set when it cannot.
    using Loader = std::function<Ptr(std::string_view name, std::string& error)>;

    // `owner` names the library in log lines; `kind` is what it holds ("material"), and
    // `kind_in_content` how a content error calls it ("audio clip").
    NamedLibrary(std::string owner, std::string kind, std::string kind_in_content)
        : owner_(std::move(owner)),
          kind_(std::move(kind)),
          content_kind_(std::move(kind_in_content)) {}

    // Adds an asset under its own name, replacing one of the same name; an empty one or one
    // without a name is refused (logged): content could never name it, since an empty name
    // means "none" there.
    void Add(Ptr asset) {
        if (!asset) {
            Log::Error(owner_ + ": cannot add an empty " + kind_);
            return;
        }
        if (asset->Name().empty()) {
            Log::Error(owner_ + ": cannot add a " + kind_ + " without a name");
            return;
        }
        std::string name = asset->Name();
        assets_[std::move(name)] = std::move(asset);
    }

    // Names nobody added are loaded through `loader` on first use, once each (a failure too);
    // a new loader forgets what the last one loaded.
    void SetLoader(Loader loader) {
        loader_ = std::move(loader);
        loaded_.clear();
        failures_.clear();
    }

    Ptr Find(std::string_view name) const {
        std::string ignored;
        return Find(name, ignored);
    }
    // The asset; null with `problem` saying why when there is none.
    Ptr Find(std::string_view name, std::string& problem) const {
        if (const auto it = assets_.find(name); it != assets_.end()) return it->second;
        if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
        if (const auto it = failures_.find(name); it != failures_.end()) {
            problem = it->second;
            return nullptr;
        }
        if (!loader_) {
            problem = "unknown " + content_kind_ + " '" + std::string(name) + "'";
            return nullptr;
        }
        std::string error;
        Ptr asset = loader_(name, error);
        if (!asset) {
            problem = "unknown " + content_kind_ + " '" + std::string(name) + "': " + error;
            failures_.emplace(std::string(name), problem);
            return nullptr;
        }
        loaded_.emplace(std::string(name), asset);
        return asset;
    }

    // The names added and loaded so far.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : assets_) names.push_back(entry.first);
        for (const auto& entry : loaded_) names.push_back(entry.first);
        return names;
    }

    void Clear() {
        assets_.clear();
        loaded_.clear();
        failures_.clear();
    }

    // Reads a field that names an asset; an unknown name is reported and leaves `asset`.
    void ReadField(FieldReader& f, std::string_view field, Ptr& asset) const {
        if (!f.Has(field)) return;
        std::string name;
        f.Read(field, name);
        if (name.empty()) return;
        std::string problem;
        if (Ptr found = Find(name, problem)) {
            asset = std::move(found);
        } else {
            f.ReportError(field, problem);
        }
    }

    // Reads a list of names; an unknown name is reported and leaves an empty slot.
    void ReadField(FieldReader& f, std::string_view field, std::vector<Ptr>& assets) const {
        if (!f.Has(field)) return;
        std::vector<std::string> names;
        f.Read(field, names);
        assets.assign(names.size(), nullptr);
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string problem;
            assets[i] = Find(names[i], problem);
            if (!assets[i]) f.ReportError(field, "entry " + std::to_string(i) + ": " + problem);
        }
    }

private:
    std::string owner_;
    std::string kind_;
    std::string content_kind_;
    std::map<std::string, Ptr, std::less<>> assets_;
    Loader loader_;
    // Loading on first use changes nothing a reader can tell, so a const look-up may do it.
    mutable std::map<std::string, Ptr, std::less<>> loaded_;
    mutable std::map<std::string, std::string, std::less<>> failures_;
};

}  // namespace platform
