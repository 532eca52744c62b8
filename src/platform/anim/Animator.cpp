/*
 * Keeps one list of typed values, each keyed by an int hash, and scans it from the front on every
 * access. Setters by name pass through ForWriteByName into ForWrite, setters by hash go straight
 * to ForWrite, and getters go through ForRead. Those helpers settle existence and type, so an
 * accessor only touches the value field that belongs to its type. Writing may grow the list;
 * reading does not. ReadFields adds to the same list, so its duplicate check also sees parameters
 * that setters created earlier.
 */
#include "platform/anim/Animator.h"

#include "platform/core/NameHash.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"

namespace platform {

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached only when the value is none of the four enumerators, for instance after a cast, so
    // callers can still append the result to a message.
    return "?";
}

int Animator::StringToHash(std::string_view name) { return NameHash(name); }

const Animator::Parameter* Animator::Find(int hash) const {
    for (const Parameter& p : parameters_) {
        if (p.Hash == hash) return &p;
    }
    return nullptr;
}

Animator::Parameter* Animator::Find(int hash) {
    for (Parameter& p : parameters_) {
        if (p.Hash == hash) return &p;
    }
    return nullptr;
}

// An entry made by hash alone is shown as its number, such as #1234, until a write by name
// supplies the name.
std::string Animator::Describe(const Parameter& p) const {
    const std::string id = p.Name.empty() ? "#" + std::to_string(p.Hash) : "'" + p.Name + "'";
    return "animator on '" + Name() + "': parameter " + id;
}

// The result points into parameters_, so it holds only until the next parameter is added; the
// setters use it at once and do not keep it. On null they skip the write, and the old value stays.
Animator::Parameter* Animator::ForWrite(int hash, std::string_view name,
                                        AnimatorParameterType type) {
    Parameter* p = Find(hash);
    if (!p) {
        // The value fields start at their defaults; the setter fills in its own right after the
        // return. With an empty name the entry stays unnamed for now.
        parameters_.push_back(Parameter{hash, std::string(name), type});
        return &parameters_.back();
    }
    // An empty name means the caller knew only the hash, so there is nothing to compare.
    if (!name.empty()) {
        // The name is adopted before the type check, so a SetBool("Run") refused on an unnamed
        // Float entry still names it, and the error below already says 'Run'.
        if (p->Name.empty()) {
            p->Name = std::string(name);
        } else if (p->Name != name) {
            // Two names with the same hash would overwrite each other's value. The name that got
            // the entry first keeps it, and writes under the other are refused.
            Log::Error(Describe(*p) + " and '" + std::string(name) + "' share one hash");
            return nullptr;
        }
    }
    // Types are not converted: an Int cannot be set as a Float, nor a Trigger as a Bool, although
    // those two share BoolValue.
    if (p->Type != type) {
        Log::Error(Describe(*p) + " is a " + AnimatorParameterTypeName(p->Type) + ", not a " +
                   AnimatorParameterTypeName(type) + "; not set");
        return nullptr;
    }
    return p;
}

Animator::Parameter* Animator::ForWriteByName(std::string_view name, AnimatorParameterType type) {
    // ForWrite takes an empty name to mean "by hash alone" and would create an unnamed entry, so
    // the empty name has to stop here.
    if (name.empty()) {
        Log::Error("animator on '" + Name() + "': a parameter needs a name; this " +
                   AnimatorParameterTypeName(type) + " was not set");
        return nullptr;
    }
    return ForWrite(NameHash(name), name, type);
}

// Takes no name, so unlike a write it cannot notice two names sharing a hash: a read by the second
// name answers the first one's value if the types agree.
const Animator::Parameter* Animator::ForRead(int hash, AnimatorParameterType type) const {
    const Parameter* p = Find(hash);
    if (!p) return nullptr;
    if (p->Type != type) {
        Log::Error(Describe(*p) + " is a " + AnimatorParameterTypeName(p->Type) + ", read as a " +
                   AnimatorParameterTypeName(type));
        return nullptr;
    }
    return p;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = ForWriteByName(name, AnimatorParameterType::Bool)) {
        p->BoolValue = value;
    }
}
void Animator::SetBool(int hash, bool value) {
    if (Parameter* p = ForWrite(hash, {}, AnimatorParameterType::Bool)) p->BoolValue = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(NameHash(name)); }
bool Animator::GetBool(int hash) const {
    const Parameter* p = ForRead(hash, AnimatorParameterType::Bool);
    return p && p->BoolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = ForWriteByName(name, AnimatorParameterType::Float)) {
        p->FloatValue = value;
    }
}
void Animator::SetFloat(int hash, float value) {
    if (Parameter* p = ForWrite(hash, {}, AnimatorParameterType::Float)) p->FloatValue = value;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(NameHash(name)); }
float Animator::GetFloat(int hash) const {
    const Parameter* p = ForRead(hash, AnimatorParameterType::Float);
    return p ? p->FloatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = ForWriteByName(name, AnimatorParameterType::Int)) {
        p->IntValue = value;
    }
}
void Animator::SetInteger(int hash, int value) {
    if (Parameter* p = ForWrite(hash, {}, AnimatorParameterType::Int)) p->IntValue = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(NameHash(name)); }
int Animator::GetInteger(int hash) const {
    const Parameter* p = ForRead(hash, AnimatorParameterType::Int);
    return p ? p->IntValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = ForWriteByName(name, AnimatorParameterType::Trigger)) {
        // A trigger is a flag, not a counter: two calls before a ConsumeTrigger still give a
        // single true.
        p->BoolValue = true;
    }
}
void Animator::SetTrigger(int hash) {
    if (Parameter* p = ForWrite(hash, {}, AnimatorParameterType::Trigger)) p->BoolValue = true;
}
// Goes through the write path, so resetting an unknown trigger creates it, unset, and
// ParameterCount grows by one.
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = ForWriteByName(name, AnimatorParameterType::Trigger)) {
        p->BoolValue = false;
    }
}
void Animator::ResetTrigger(int hash) {
    if (Parameter* p = ForWrite(hash, {}, AnimatorParameterType::Trigger)) p->BoolValue = false;
}
bool Animator::IsTriggerSet(int hash) const {
    const Parameter* p = ForRead(hash, AnimatorParameterType::Trigger);
    return p && p->BoolValue;
}
bool Animator::ConsumeTrigger(int hash) {
    const bool was_set = IsTriggerSet(hash);
    // Find cannot return null here, because IsTriggerSet answers true only after finding an entry
    // with this hash.
    if (was_set) Find(hash)->BoolValue = false;
    return was_set;
}

// Entries are added to those already present. One that is nameless or a duplicate is reported and
// skipped, and the entries after it are still read.
void Animator::ReadFields(FieldReader& f) {
    f.Read("Speed", speed_);
    f.Read("Controller", controller_);
    f.ReadArray("Parameters", [this](FieldReader& entry, std::size_t) {
        std::string name;
        entry.Read("Name", name);
        if (name.empty()) {
            entry.ReportError("Name", "a parameter needs a name");
            return;
        }
        // An entry starts as Bool before "Type" is read, whereas a default-made Parameter starts
        // as Float.
        AnimatorParameterType type = AnimatorParameterType::Bool;
        entry.ReadEnum("Type", type,
                       {{AnimatorParameterType::Bool, "Bool"},
                        {AnimatorParameterType::Float, "Float"},
                        {AnimatorParameterType::Int, "Int"},
                        {AnimatorParameterType::Trigger, "Trigger"}});
        // The test is by hash, so a different name that happens to share the hash is reported as
        // declared twice too. The entry already in the list stays as it is.
        if (Find(NameHash(name))) {
            entry.ReportError("Name", "parameter '" + name + "' is declared twice");
            return;
        }
        Parameter p{NameHash(name), name, type};
        // "Default" goes into the field that the type's getter reads. A Trigger with a default of
        // true starts set, so its first ConsumeTrigger answers true.
        switch (type) {
            case AnimatorParameterType::Float:
                entry.Read("Default", p.FloatValue);
                break;
            case AnimatorParameterType::Int:
                entry.Read("Default", p.IntValue);
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                entry.Read("Default", p.BoolValue);
                break;
        }
        parameters_.push_back(std::move(p));
    });
}

}  // namespace platform
