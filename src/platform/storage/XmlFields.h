#pragma once
// Describing a record for XML. A record type lists its fields once, in order, by specialising
// XmlDescription:
//
//   template <> struct XmlDescription<SLevelInfo> {
//       static void Describe(XmlFields<SLevelInfo>& f) {
//           f.Field("SceneName", &SLevelInfo::SceneName);
//           f.Enum("Kind", &SLevelInfo::Kind, {{EKind::A, "A"}, {EKind::B, "B"}});
//           f.Array("Items", &SLevelInfo::Items, "SSub");
//       }
//   };
//
// The mapping: one child element per field in the order described; an array is one element
// holding one item element per entry; a described record inside a record is a nested element;
// enumerations are written by name. On reading, a missing element keeps the field's default,
// elements nobody described are ignored, and the first bad value stops the read with the
// element path and the problem.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/XmlValueText.h"

namespace platform {

// Specialise with `static void Describe(XmlFields<T>&)`.
template <class T>
struct XmlDescription {};

template <class T>
class XmlFields;

template <class T>
concept XmlDescribed = requires(XmlFields<T>& fields) {
    XmlDescription<T>::Describe(fields);
};

template <class T>
concept XmlPlainValue =
    std::same_as<T, int> || std::same_as<T, long long> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;

template <class T>
concept XmlValue = XmlPlainValue<T> || XmlDescribed<T>;

// Where a read is in the document (an element path such as /CSceneInfoData/Levels/SLevelInfo[3])
// and the first problem it met.
class XmlReadContext {
public:
    explicit XmlReadContext(std::string root_path) : path_(std::move(root_path)) {}

    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

    // Records the problem at the current path; returns false to end the read.
    bool Fail(const std::string& problem) {
        error_ = path_ + ": " + problem;
        return false;
    }

    // Enters a child element for the duration of `read`; after a failure the path stays where
    // the problem is, for the error text.
    template <class Read>
    bool In(const std::string& step, Read&& read) {
        const std::size_t length = path_.size();
        path_ += "/" + step;
        const bool ok = read();
        if (ok) path_.resize(length);
        return ok;
    }

private:
    std::string path_;
    std::string error_;
};

template <XmlValue V>
void WriteXmlValue(pugi::xml_node element, const V& value);
template <XmlValue V>
bool ReadXmlValue(pugi::xml_node element, V& value, XmlReadContext& context);

template <class T>
class XmlFields {
public:
    // A plain value (int, long long, float, double, bool, string) or a described record.
    template <XmlValue V>
    void Field(const char* name, V T::*member) {
        Add(
            name,
            [member](const T& record, pugi::xml_node element) {
                WriteXmlValue(element, record.*member);
            },
            [member](pugi::xml_node element, T& record, XmlReadContext& context) {
                return ReadXmlValue(element, record.*member, context);
            });
    }

    // A list: one element `name` holding an element `item_name` per entry.
    template <XmlValue V>
    void Array(const char* name, std::vector<V> T::*member, const char* item_name) {
        const std::string item(item_name);
        Add(
            name,
            [member, item](const T& record, pugi::xml_node element) {
                for (const V& entry : record.*member) {
                    WriteXmlValue(element.append_child(item.c_str()), entry);
                }
            },
            [member, item](pugi::xml_node element, T& record, XmlReadContext& context) {
                return ReadItems(element, item, record.*member, context);
            });
    }

    // An enumeration written by the names given here. A value without a name is written as its
    // number, and a number is read back, so nothing is lost.
    template <class E>
    requires std::is_enum_v<E>
    void Enum(const char* name, E T::*member,
              std::initializer_list<std::pair<E, const char*>> names) {
        std::vector<std::pair<long long, std::string>> table;
        for (const auto& [value, text] : names) {
            table.emplace_back(static_cast<long long>(value), text);
        }
        Add(
            name,
            [member, table](const T& record, pugi::xml_node element) {
                element.text().set(EnumText(table, static_cast<long long>(record.*member)).c_str());
            },
            [member, table](pugi::xml_node element, T& record, XmlReadContext& context) {
                long long value = 0;
                if (!EnumValue(table, element.text().get(), value, context)) return false;
                record.*member = static_cast<E>(value);
                return true;
            });
    }

    void Write(const T& record, pugi::xml_node element) const {
        for (const Entry& entry : entries_)
            entry.write(record, element.append_child(entry.name.c_str()));
    }

    bool Read(pugi::xml_node element, T& record, XmlReadContext& context) const {
        for (const Entry& entry : entries_) {
            const pugi::xml_node child = element.child(entry.name.c_str());
            if (!child) continue;
            if (!context.In(entry.name, [&] { return entry.read(child, record, context); })) {
                return false;
            }
        }
        return true;
    }

    // The description of T, built once.
    static const XmlFields& Get() requires XmlDescribed<T> {
        static const XmlFields fields = [] {
            XmlFields built;
            XmlDescription<T>::Describe(built);
            return built;
        }();
        return fields;
    }

private:
    using Writer = std::function<void(const T&, pugi::xml_node)>;
    using Reader = std::function<bool(pugi::xml_node, T&, XmlReadContext&)>;
    struct Entry {
        std::string name;
        Writer write;
        Reader read;
    };

    void Add(const char* name, Writer write, Reader read) {
        entries_.push_back({name, std::move(write), std::move(read)});
    }

    template <class V>
    static bool ReadItems(pugi::xml_node element, const std::string& item, std::vector<V>& out,
                          XmlReadContext& context) {
        std::vector<V> items;
        int index = 0;
        for (const pugi::xml_node child : element.children(item.c_str())) {
            // Numbered from 1, as XPath does.
            const std::string step = item + "[" + std::to_string(++index) + "]";
            V entry{};
            if (!context.In(step, [&] { return ReadXmlValue(child, entry, context); })) {
                return false;
            }
            items.push_back(std::move(entry));
        }
        out = std::move(items);
        return true;
    }

    static std::string EnumText(const std::vector<std::pair<long long, std::string>>& table,
                                long long value) {
        for (const auto& [v, text] : table) {
            if (v == value) return text;
        }
        return XmlValueText::Format(value);
    }

    static bool EnumValue(const std::vector<std::pair<long long, std::string>>& table,
                          std::string_view text, long long& value, XmlReadContext& context) {
        const std::string_view name = XmlValueText::Trim(text);
        for (const auto& [v, known] : table) {
            if (known == name) {
                value = v;
                return true;
            }
        }
        std::string ignored;
        if (XmlValueText::Parse(name, value, ignored)) return true;
        std::string expected;
        for (std::size_t i = 0; i < table.size(); ++i) {
            expected += (i == 0 ? "" : i + 1 == table.size() ? " or " : ", ") + table[i].second;
        }
        return context.Fail("unknown name \"" + std::string(text) + "\" (expected " + expected +
                            ")");
    }

    std::vector<Entry> entries_;
};

template <XmlValue V>
void WriteXmlValue(pugi::xml_node element, const V& value) {
    if constexpr (XmlDescribed<V>) {
        XmlFields<V>::Get().Write(value, element);
    } else {
        const std::string text = XmlValueText::Format(value);
        if (!text.empty()) element.text().set(text.c_str());
    }
}

template <XmlValue V>
bool ReadXmlValue(pugi::xml_node element, V& value, XmlReadContext& context) {
    if constexpr (XmlDescribed<V>) {
        return XmlFields<V>::Get().Read(element, value, context);
    } else {
        std::string problem;
        if (!XmlValueText::Parse(element.text().get(), value, problem))
            return context.Fail(problem);
        return true;
    }
}

}  // namespace platform
