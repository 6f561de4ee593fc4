#pragma once
// Base of everything that lives in the scene and can be destroyed, with checked handles.
// A Ref<T> is a slot and a generation: it reads empty from the moment its object is destroyed,
// so a stale reference is detected instead of followed. get() and bool say whether it is there;
// -> and * on an empty or stale Ref stop the program with a message naming T (Fault.h), never
// read through a null pointer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the run, never reused.
    int GetInstanceID() const { return instance_id_; }
    // True from the Destroy call on.
    bool destroyed() const { return destroyed_; }

    uint32_t ref_slot() const { return slot_; }
    uint32_t ref_generation() const { return generation_; }

protected:
    friend class World;
    friend class GameObject;
    // Marks the object destroyed and empties every handle to it.
    void Invalidate();

private:
    int instance_id_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

// Slot table behind Ref<T>. Slot 0 is never used, so a default Ref is empty.
class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static void Add(Object* o, uint32_t& slot, uint32_t& generation);
    static void Remove(uint32_t slot);
    // Inline: handles are followed many times a frame.
    static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot >= count_) return nullptr;
        const Slot& s = table_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    static size_t live_count();

private:
    // The slot table's storage as Add last left it.
    static inline const Slot* table_ = nullptr;
    static inline size_t count_ = 0;
};

// Stops the program: a Ref<type> was followed while empty (stale: its object was destroyed).
[[noreturn]] void RefFault(const std::type_info& type, bool stale);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p && !p->destroyed()) {
            slot_ = p->ref_slot();
            gen_ = p->ref_generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const {
        if (slot_ == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::Lookup(slot_, gen_));
    }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = gen_ = 0; }

private:
    T* checked() const {
        T* p = get();
        if (!p) [[unlikely]]
            RefFault(typeid(T), slot_ != 0);
        return p;
    }
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace engine
