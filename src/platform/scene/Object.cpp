/*
 * Gives each object a table slot for its lifetime: the constructor takes one and the destructor
 * gives it back. A handle resolves only while its generation equals the slot's. The table and the
 * id counter are function-local statics, built on first use.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace platform {

namespace {
struct Slot {
    Object* Target = nullptr;
    std::uint32_t Generation = 1;
};
struct Table {
    std::vector<Slot> Slots{Slot{}};  // slot 0 is never used: the empty handle
    std::vector<std::uint32_t> Free;
    std::size_t Live = 0;
};
Table& TheTable() {
    static Table table;
    return table;
}
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : instance_id_(NextInstanceId()), handle_(HandleTable::Register(this)) {}

Object::~Object() { HandleTable::Release(handle_); }

Object* HandleTable::Resolve(HandleId id) {
    Table& t = TheTable();
    if (id.Index == 0 || id.Index >= t.Slots.size()) return nullptr;
    const Slot& slot = t.Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

HandleId HandleTable::Register(Object* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.Free.empty()) {
        // A reused slot keeps its raised generation: once {5, 1} is released, the next handle is
        // {5, 2} and the old one resolves to null.
        index = t.Free.back();
        t.Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.Slots.size());
        t.Slots.push_back(Slot{});
    }
    t.Slots[index].Target = object;
    ++t.Live;
    return HandleId{index, t.Slots[index].Generation};
}

void HandleTable::Release(HandleId id) {
    Table& t = TheTable();
    if (id.Index == 0 || id.Index >= t.Slots.size()) return;
    Slot& slot = t.Slots[id.Index];
    // Stops a second release from putting the index in Free twice.
    if (slot.Generation != id.Generation) return;
    slot.Target = nullptr;
    ++slot.Generation;
    // Generation 0 belongs to the default handle, so wrap-around skips it.
    if (slot.Generation == 0) slot.Generation = 1;
    t.Free.push_back(id.Index);
    --t.Live;
}

std::size_t HandleTable::LiveCount() { return TheTable().Live; }

}  // namespace platform
