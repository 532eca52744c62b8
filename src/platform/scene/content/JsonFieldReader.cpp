/*
 * Turns the values of one JSON object into typed C++ values and reports those that do not fit.
 * Every read goes through Take, which notes the key as asked for; the typed reads then check the
 * whole value and assign only if it passes, so the caller's default survives an absent, null or
 * malformed field. Nested records and array elements get a reader of their own with a longer
 * location and field prefix, but the same report and queue. References are only checked for syntax
 * here and then queued. WarnUnread has to run after the reads, because it compares the object's
 * keys with the names asked for so far.
 */
#include "platform/scene/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/content/ReferenceQueue.h"

namespace platform {

namespace {
// Larger numbers would become infinite floats, which no size or position survives.
bool FitsFloat(const ContentJson& number) {
    // Compared as double, before any narrowing: 1e39 is a finite double but lies above the float
    // maximum of about 3.4e38.
    return std::fabs(number.get<double>()) <= std::numeric_limits<float>::max();
}
// The elements must already be known to be numbers, since get<double> throws on a string. An empty
// array passes.
bool AllFitFloat(const ContentJson& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), FitsFloat);
}

void AppendScalar(const ContentJson& value, std::string& text) {
    // With the replace handler, invalid UTF-8 in a string comes out as replacement characters; the
    // default handler would throw while an error message is being put together.
    text += value.dump(-1, ' ', false, ContentJson::error_handler_t::replace);
}

// Compact JSON text of `value`, stopped once it is longer than `limit`. Containers are walked
// with a stack of their own: a value nested thousands deep must not exhaust the call stack, and
// each open level has written at least one character, so the stack stays within the limit.
std::string CompactText(const ContentJson& value, std::size_t limit) {
    // One level of the walk: a container whose bracket is already written, and the child to write
    // next.
    struct Open {
        const ContentJson* container;
        ContentJson::const_iterator next;
    };
    std::vector<Open> open;
    std::string text;
    // Writes a scalar whole, or writes the opening bracket and leaves the children to the loop
    // below.
    auto begin = [&](const ContentJson& v) {
        if (!v.is_structured()) return AppendScalar(v, text);
        text += v.is_array() ? '[' : '{';
        open.push_back({&v, v.begin()});
    };
    begin(value);
    // For {"a":[1,2]} the passes append "a":[ then 1 then ,2 then ] and }. When the limit ends the
    // loop early the closing brackets are missing, but the text is then too long and the caller
    // cuts it anyway.
    while (!open.empty() && text.size() <= limit) {
        Open& top = open.back();
        if (top.next == top.container->end()) {
            text += top.container->is_array() ? ']' : '}';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->begin()) text += ',';
        if (top.container->is_object()) {
            // Wrapping the key in a JSON value gives it the same quotes and escapes as a string
            // value.
            AppendScalar(ContentJson(top.next.key()), text);
            text += ':';
        }
        // The iterator moves on before the child is begun, so this level continues with the next
        // sibling once the child is closed.
        const ContentJson& element = *top.next++;
        begin(element);  // may grow `open`: `top` is not used after this
    }
    return text;
}

}  // namespace

std::string DescribeJson(const ContentJson& value) {
    constexpr std::size_t MaxChars = 40;
    std::string text = CompactText(value, MaxChars);
    // 40 characters stay as they are; 41 become the first 37 plus "...", which is 40 again.
    if (text.size() > MaxChars) text = text.substr(0, MaxChars - 3) + "...";
    return text;
}

JsonFieldReader::JsonFieldReader(const ContentJson& fields, JsonLocation where,
                                 ContentReport& report, ReferenceQueue* references,
                                 FieldOwner owner)
    : fields_(fields),
      where_(std::move(where)),
      report_(report),
      references_(references),
      owner_(std::move(owner)) {}

const ContentJson* JsonFieldReader::Take(std::string_view name) const {
    // Noted before the lookup, so a key that is present but null still counts as read and gets no
    // unknown-field warning. The set is mutable because Has, a const method, comes through here
    // too.
    asked_.emplace(name);
    if (!fields_.is_object()) return nullptr;
    auto found = fields_.find(name);
    if (found == fields_.end() || found->is_null()) return nullptr;
    return &*found;
}

bool JsonFieldReader::Has(std::string_view name) const { return Take(name) != nullptr; }

void JsonFieldReader::ReportError(std::string_view name, std::string_view problem) {
    // One problem per field: a reader that checks a value twice would say the same thing twice.
    if (!reported_.emplace(name).second) return;
    report_.Error(where_.Key(name), problem);
}

void JsonFieldReader::Mismatch(std::string_view name, std::string_view expected,
                               const ContentJson& got) {
    ReportError(name, "expected " + std::string(expected) + ", got " + DescribeJson(got));
}

void JsonFieldReader::Read(std::string_view name, bool& value) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_boolean()) return Mismatch(name, "true or false", *v);
    value = v->get<bool>();
}

void JsonFieldReader::Read(std::string_view name, int& value) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_number()) return Mismatch(name, "a number", *v);
    const double d = v->get<double>();
    // Judged by value and not by notation: 3.0 and 1e3 are accepted, 3.5 is not.
    if (std::floor(d) != d) return Mismatch(name, "a whole number", *v);
    // This has to precede the cast below, because converting an out-of-range double to int is
    // undefined behaviour. 3000000000 is rejected here, being above 2147483647.
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        return Mismatch(name, "a whole number in the range of int", *v);
    }
    value = v->is_number_float() ? static_cast<int>(d) : v->get<int>();
}

void JsonFieldReader::Read(std::string_view name, float& value) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_number()) return Mismatch(name, "a number", *v);
    if (!FitsFloat(*v)) return Mismatch(name, "a number in the range of float", *v);
    value = v->get<float>();
}

void JsonFieldReader::Read(std::string_view name, std::string& value) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_string()) return Mismatch(name, "a string", *v);
    value = v->get<std::string>();
}

template <int N, class V>
void JsonFieldReader::ReadNumbers(std::string_view name, V& value) {
    const ContentJson* v = Take(name);
    if (!v) return;
    // The length must match exactly, and the loop stops at the first element that is no number.
    // Nothing is assigned until all checks pass, so [1, "a", 3] leaves the caller's vector as it
    // was and not half filled.
    bool fits = v->is_array() && v->size() == N;
    for (std::size_t i = 0; fits && i < N; ++i) fits = (*v)[i].is_number();
    if (!fits) {
        return Mismatch(name, "an array of " + std::to_string(N) + " numbers", *v);
    }
    if (!AllFitFloat(*v)) {
        return Mismatch(name, "an array of " + std::to_string(N) + " numbers in the range of float",
                        *v);
    }
    for (int i = 0; i < N; ++i) value[i] = (*v)[static_cast<std::size_t>(i)].get<float>();
}

void JsonFieldReader::Read(std::string_view name, Vec2& value) { ReadNumbers<2>(name, value); }
void JsonFieldReader::Read(std::string_view name, Vec3& value) { ReadNumbers<3>(name, value); }
void JsonFieldReader::Read(std::string_view name, Vec4& value) { ReadNumbers<4>(name, value); }

void JsonFieldReader::Read(std::string_view name, Quat& value) {
    if (!Has(name)) return;
    // ReadNumbers returns nothing and leaves its target alone on failure, so NaN serves as the
    // mark for "not read". A value that passed the float range check can never be NaN, which makes
    // testing x enough.
    Vec3 euler_deg(std::numeric_limits<float>::quiet_NaN());
    ReadNumbers<3>(name, euler_deg);
    if (!std::isnan(euler_deg.x)) value = QuatFromEulerDeg(euler_deg);
}

void JsonFieldReader::Read(std::string_view name, std::vector<float>& values) {
    const ContentJson* v = Take(name);
    if (!v) return;
    bool fits = v->is_array();
    for (std::size_t i = 0; fits && i < v->size(); ++i) fits = (*v)[i].is_number();
    if (!fits) return Mismatch(name, "an array of numbers", *v);
    if (!AllFitFloat(*v)) return Mismatch(name, "an array of numbers in the range of float", *v);
    // Cleared only after both checks, so a malformed array keeps the old elements. A valid one
    // replaces them instead of appending, and [] empties the list.
    values.clear();
    for (const ContentJson& e : *v) values.push_back(e.get<float>());
}

void JsonFieldReader::Read(std::string_view name, std::vector<std::string>& values) {
    const ContentJson* v = Take(name);
    if (!v) return;
    bool fits = v->is_array();
    // A null element is not a string either, so ["a", null] is rejected as a whole.
    for (std::size_t i = 0; fits && i < v->size(); ++i) fits = (*v)[i].is_string();
    if (!fits) return Mismatch(name, "an array of strings", *v);
    values.clear();
    for (const ContentJson& e : *v) values.push_back(e.get<std::string>());
}

void JsonFieldReader::ReadRecord(std::string_view name,
                                 const std::function<void(FieldReader&)>& read) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_object()) return Mismatch(name, "an object", *v);
    FieldOwner nested = owner_;
    // The prefix keeps equal names in different records apart: "target" inside a record "left" is
    // queued as "left/target", inside "right" as "right/target".
    nested.FieldPrefix += std::string(name) + "/";
    JsonFieldReader reader(*v, where_.Key(name), report_, references_, nested);
    read(reader);
    // The nested reader has its own set of asked names, so it must check its keys itself; the
    // outer reader only sees the record's name.
    reader.WarnUnread();
}

void JsonFieldReader::ReadArray(std::string_view name,
                                const std::function<void(FieldReader&, std::size_t)>& read) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!v->is_array()) return Mismatch(name, "an array of objects", *v);
    const JsonLocation array_at = where_.Key(name);
    for (std::size_t i = 0; i < v->size(); ++i) {
        const ContentJson& element = (*v)[i];
        if (!element.is_object()) {
            // Reported directly and not through ReportError, which would let only the first bad
            // element of this field be heard. Later elements keep their index: for [{}, 5, {}] the
            // callback gets 0 and 2.
            report_.Error(array_at.Index(i), "expected an object, got " + DescribeJson(element));
            continue;
        }
        FieldOwner nested = owner_;
        nested.FieldPrefix += std::string(name) + "/" + std::to_string(i) + "/";
        JsonFieldReader reader(element, array_at.Index(i), report_, references_, nested);
        read(reader, i);
        reader.WarnUnread();
    }
}

// The caller must have checked that there is a queue. False means an error was reported; an empty
// path is a success that queues nothing.
bool JsonFieldReader::QueueReference(std::string_view name, const ContentJson& path,
                                     JsonLocation where, ReferenceSetter assign) {
    if (!path.is_string()) {
        report_.Error(where, "expected a path string, got " + DescribeJson(path));
        return false;
    }
    const std::string text = path.get<std::string>();
    if (text.empty()) return true;  // explicitly no reference
    std::string problem;
    if (!IsReferencePath(text, problem)) {
        report_.Error(where, "reference \"" + text + "\": " + problem);
        return false;
    }
    // The location and the report's context are stored as text now, because the template context
    // around this read is popped before the queue is resolved. Elements of a list all get the
    // list's own name as field key.
    references_->Add({std::move(assign), text, Ref<SceneObject>(owner_.Holder), where.Describe(),
                      report_.ContextSuffix(), owner_.Key, owner_.FieldPrefix + std::string(name)});
    return true;
}

void JsonFieldReader::ReadReference(std::string_view name, ReferenceSetter assign) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!references_) return ReportError(name, "references are not allowed here");
    // A field read again, as when an entry overrides its template, must not leave the earlier
    // reference pending. An empty path thus cancels the template's reference, while null or an
    // absent key returned above and keeps it.
    references_->Forget(owner_.Key, owner_.FieldPrefix + std::string(name));
    QueueReference(name, *v, where_.Key(name), std::move(assign));
}

void JsonFieldReader::ReadReferenceList(
    std::string_view name, const std::function<void(std::size_t)>& resize,
    const std::function<ReferenceSetter(std::size_t)>& assign_at) {
    const ContentJson* v = Take(name);
    if (!v) return;
    if (!references_) return ReportError(name, "references are not allowed here");
    if (!v->is_array()) return Mismatch(name, "an array of path strings", *v);
    // One call drops the references of every element, since they share this key.
    references_->Forget(owner_.Key, owner_.FieldPrefix + std::string(name));
    // The slots are made before setters for them are requested. A null element keeps its slot
    // without a reference: ["/A", null, "/B"] resizes to 3 and queues 0 and 2.
    resize(v->size());
    const JsonLocation list_at = where_.Key(name);
    for (std::size_t i = 0; i < v->size(); ++i) {
        if ((*v)[i].is_null()) continue;
        QueueReference(name, (*v)[i], list_at.Index(i), assign_at(i));
    }
}

void JsonFieldReader::MarkRead(std::string_view name) { asked_.emplace(name); }

// Covers the keys of this object only, and says nothing about a field that was asked for but had
// the wrong shape.
void JsonFieldReader::WarnUnread() {
    if (!fields_.is_object()) return;
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        if (asked_.find(it.key()) == asked_.end()) {
            report_.Warning(where_.Key(it.key()), "unknown field (nothing reads it)");
        }
    }
}

// A JsonFieldReader made over the returned document's Root keeps only a reference to it, so the
// caller has to hold the pointer for as long as it reads.
std::shared_ptr<const ContentDocument> LoadObjectDocument(ContentLibrary& content,
                                                          std::string_view folder,
                                                          std::string_view name,
                                                          std::string_view what,
                                                          ContentReport& report) {
    std::string error;
    auto document = content.Load(folder, name, error);
    if (!document) {
        report.Error(error);
        return nullptr;
    }
    if (!document->Root.is_object()) {
        report.Error(JsonLocation{document->DisplayPath, ""},
                     "expected " + std::string(what) + ", got " + DescribeJson(document->Root));
        return nullptr;
    }
    return document;
}

}  // namespace platform
