#pragma once
// Reads a component's fields from a JSON object of a content file. A field of the wrong shape is
// an error that names the file, the JSON path and the problem; a key nothing asked for is a
// warning (usually a typo). References are queued and resolved once the scene is built.
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/FieldReader.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/ContentReport.h"

namespace platform {

class ReferenceQueue;

// Who reads: the object that holds the references and the component whose fields these are.
struct FieldOwner {
    SceneObject* Holder = nullptr;
    const void* Key = nullptr;
    std::string FieldPrefix;  // the path of a nested record inside the component's fields
};

class JsonFieldReader final : public FieldReader {
public:
    // `fields` (a JSON object) must outlive the reader. Without a queue, references are
    // reported as not allowed here.
    JsonFieldReader(const ContentJson& fields, JsonLocation where, ContentReport& report,
                    ReferenceQueue* references = nullptr, FieldOwner owner = {});

    bool Has(std::string_view name) const override;
    void Read(std::string_view name, bool& value) override;
    void Read(std::string_view name, int& value) override;
    void Read(std::string_view name, float& value) override;
    void Read(std::string_view name, std::string& value) override;
    void Read(std::string_view name, Vec2& value) override;
    void Read(std::string_view name, Vec3& value) override;
    void Read(std::string_view name, Vec4& value) override;
    void Read(std::string_view name, Quat& value) override;
    void Read(std::string_view name, std::vector<float>& values) override;
    void Read(std::string_view name, std::vector<std::string>& values) override;
    using FieldReader::Read;

    void ReadRecord(std::string_view name, const std::function<void(FieldReader&)>& read) override;
    void ReadArray(std::string_view name,
                   const std::function<void(FieldReader&, std::size_t)>& read) override;
    void ReportError(std::string_view name, std::string_view problem) override;
    void ReadReference(std::string_view name, ReferenceSetter assign) override;
    void ReadReferenceList(std::string_view name, const std::function<void(std::size_t)>& resize,
                           const std::function<ReferenceSetter(std::size_t)>& assign_at) override;

    // A key the caller handles itself, so it is not reported as unknown.
    void MarkRead(std::string_view name);
    // Warns about every key nobody asked for.
    void WarnUnread();
    const JsonLocation& Where() const { return where_; }

private:
    // The value of a present, non-null key (marking it read); null otherwise.
    const ContentJson* Take(std::string_view name) const;
    void Mismatch(std::string_view name, std::string_view expected, const ContentJson& got);
    template <int N, class V>
    void ReadNumbers(std::string_view name, V& value);
    bool QueueReference(std::string_view name, const ContentJson& path, JsonLocation where,
                        ReferenceSetter assign);

    const ContentJson& fields_;
    JsonLocation where_;
    ContentReport& report_;
    ReferenceQueue* references_;
    FieldOwner owner_;
    mutable std::set<std::string, std::less<>> asked_;
    std::set<std::string, std::less<>> reported_;
};

// A short text for a JSON value in messages: "fast" quoted, numbers as written, arrays and
// objects cut to a few dozen characters.
std::string DescribeJson(const ContentJson& value);

// A document of `content` whose top is an object (a material, a sound recipe, ...); null, with
// the error in `report`, when it cannot be read or is not an object ("expected <what>, got ...").
std::shared_ptr<const ContentDocument> LoadObjectDocument(ContentLibrary& content,
                                                          std::string_view folder,
                                                          std::string_view name,
                                                          std::string_view what,
                                                          ContentReport& report);

}  // namespace platform
