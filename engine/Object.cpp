/*
 * Gives each scene object a slot and a generation, so that a handle can tell a live object from a
 * destroyed one without touching the object's memory. The constructor takes a slot, reusing a
 * freed one first. Invalidate gives it back early, otherwise the destructor does.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Fault.h"

namespace engine {
namespace {

using Slot = ObjectRegistry::Slot;

struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    size_t live = 0;
};

Registry& reg() {
    static Registry r;
    return r;
}

int next_instance_id = 0;

}  // namespace

Object::Object() : instance_id_(++next_instance_id) { ObjectRegistry::Add(this, slot_, generation_); }

Object::~Object() {
    // An invalidated object has already given its slot back, and another object may hold it by
    // now.
    if (!destroyed_) ObjectRegistry::Remove(slot_);
}

void Object::Invalidate() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectRegistry::Remove(slot_);
}

void ObjectRegistry::Add(Object* o, uint32_t& slot, uint32_t& generation) {
    Registry& r = reg();
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
        // push_back may have moved the storage, so the copies read by the inline Lookup are
        // renewed. Reusing a slot moves nothing.
        table_ = r.slots.data();
        count_ = r.slots.size();
    }
    r.slots[slot].object = o;
    generation = r.slots[slot].generation;
    ++r.live;
}

void ObjectRegistry::Remove(uint32_t slot) {
    Registry& r = reg();
    if (slot == 0 || slot >= r.slots.size() || !r.slots[slot].object) return;
    r.slots[slot].object = nullptr;
    // A handle made at generation 1 stops matching once this reads 2, even after the slot is
    // reused.
    ++r.slots[slot].generation;
    r.free.push_back(slot);
    --r.live;
}

size_t ObjectRegistry::live_count() { return reg().live; }

void RefFault(const std::type_info& type, bool stale) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    const std::string t = status == 0 && name ? name.get() : type.name();
    Fault::Stop("Ref<" + t + "> followed " +
                (stale ? std::string("after its object was destroyed") : std::string("while empty")));
}

}  // namespace engine
