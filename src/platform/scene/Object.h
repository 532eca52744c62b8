#pragma once
// Base of everything a handle can point at (scene objects, transforms, components): an
// instance id unique for the run and a slot in the handle table.
#include <cstdint>
#include <string>

namespace platform {

struct HandleId {
    std::uint32_t Index = 0;  // 0 = empty
    std::uint32_t Generation = 0;
    bool operator==(const HandleId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceId() const { return instance_id_; }
    HandleId Handle() const { return handle_; }

protected:
    Object();

private:
    int instance_id_;
    HandleId handle_;
};

// Maps handles to live objects; a slot's generation changes when its object goes, so an old
// handle reads as empty instead of reaching a reused slot.
class HandleTable {
public:
    static Object* Resolve(HandleId id);
    static HandleId Register(Object* object);
    static void Release(HandleId id);
    static std::size_t LiveCount();
};

}  // namespace platform
