#pragma once
// Shared assets that content names (materials, audio clips): one instance per name, filled
// before scenes are built, looked up by the components that read a name from their fields.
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

    Ptr Find(std::string_view name) const {
        const auto it = assets_.find(name);
        return it == assets_.end() ? nullptr : it->second;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : assets_) names.push_back(entry.first);
        return names;
    }

    void Clear() { assets_.clear(); }

    // Reads a field that names an asset; an unknown name is reported and leaves `asset`.
    void ReadField(FieldReader& f, std::string_view field, Ptr& asset) const {
        if (!f.Has(field)) return;
        std::string name;
        f.Read(field, name);
        if (name.empty()) return;
        if (Ptr found = Find(name)) {
            asset = std::move(found);
        } else {
            f.ReportError(field, "unknown " + content_kind_ + " '" + name + "'");
        }
    }

    // Reads a list of names; an unknown name is reported and leaves an empty slot.
    void ReadField(FieldReader& f, std::string_view field, std::vector<Ptr>& assets) const {
        if (!f.Has(field)) return;
        std::vector<std::string> names;
        f.Read(field, names);
        assets.assign(names.size(), nullptr);
        for (std::size_t i = 0; i < names.size(); ++i) {
            assets[i] = Find(names[i]);
            if (!assets[i]) {
                f.ReportError(field, "entry " + std::to_string(i) + ": unknown " + content_kind_ +
                                         " '" + names[i] + "'");
            }
        }
    }

private:
    std::string owner_;
    std::string kind_;
    std::string content_kind_;
    std::map<std::string, Ptr, std::less<>> assets_;
};

}  // namespace platform
