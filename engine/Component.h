#pragma once
// A behaviour attached to a GameObject. Override the callbacks you need; the World calls them in
// the settled frame order (see World.h). Callbacks never reach an inactive object or a disabled
// component, except OnDisable and OnDestroy.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *game_object_; }
    Transform& transform() const { return *transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const;

    // The class name, without namespaces ("HudWindow").
    std::string TypeName() const;

    // --- callbacks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnParticleCollision(GameObject&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnWorldTap() {}

    // --- finding ---
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // --- routines ---
    // Empty handle when the object is inactive in the hierarchy or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(const std::string& name);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    void RegisterRoutine(const std::string& name, std::function<Routine()> factory);

    // --- delayed calls by name (scaled time; survive deactivation; cancelled on destroy) ---
    void RegisterMethod(const std::string& name, std::function<void()> method);
    bool HasMethod(const std::string& name) const { return methods_.count(name) > 0; }
    // Runs a registered method now; false when there is none of that name.
    bool CallMethod(const std::string& name);
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // --- named members, in place of reflection ---
    void RegisterBool(const std::string& name, std::function<bool()> getter);
    // Empty optional-like answer: found=false when the name is unknown.
    bool GetBool(const std::string& name, bool& found) const;

    // Engine bookkeeping (read-only for game code).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool live() const { return live_; }

    // Which of the listed callbacks the class overrides (Callback bits); the world visits a
    // component only for those.
    enum Callback : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
        kAllCallbacks = 63,
        kTriggers = kTriggerEnter | kTriggerStay | kTriggerExit,
    };
    uint8_t callbacks() const { return callbacks_; }
    // Rank among every component the world made, in creation order.
    uint64_t creation_order() const { return order_; }

private:
    friend class World;
    friend class GameObject;

    GameObject* game_object_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, kept here since nearly every step reads it
    uint64_t order_ = 0;
    uint8_t callbacks_ = kAllCallbacks;
    uint8_t listed_ = 0;  // the world's per-callback lists that hold it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered, OnDisable not yet
    bool queued_start_ = false;
    int routine_count_ = 0;
    int invoke_count_ = 0;
    std::unordered_map<std::string, std::function<void()>> methods_;
    std::unordered_map<std::string, std::function<Routine()>> routine_factories_;
    std::unordered_map<std::string, std::function<bool()>> bools_;
};

namespace detail {
// The class that declares the member a pointer to member names; an overload set picks the
// member of the given form.
template <class C>
C* OwnerOfStep(void (C::*)());
template <class C>
C* OwnerOfTrigger(void (C::*)(Collider&));
// True when T keeps the engine's empty callback. A callback made private or protected reads
// as overridden, which only costs a visit.
template <class T>
concept KeepsFixedUpdate = requires {
    { OwnerOfStep(&T::FixedUpdate) } -> std::same_as<Component*>;
};
template <class T>
concept KeepsUpdate = requires {
    { OwnerOfStep(&T::Update) } -> std::same_as<Component*>;
};
template <class T>
concept KeepsLateUpdate = requires {
    { OwnerOfStep(&T::LateUpdate) } -> std::same_as<Component*>;
};
template <class T>
concept KeepsTriggerEnter = requires {
    { OwnerOfTrigger(&T::OnTriggerEnter) } -> std::same_as<Component*>;
};
template <class T>
concept KeepsTriggerStay = requires {
    { OwnerOfTrigger(&T::OnTriggerStay) } -> std::same_as<Component*>;
};
template <class T>
concept KeepsTriggerExit = requires {
    { OwnerOfTrigger(&T::OnTriggerExit) } -> std::same_as<Component*>;
};
}  // namespace detail

// The Callback bits of the callbacks class T overrides.
template <class T>
constexpr uint8_t CallbacksOf() {
    uint8_t m = 0;
    if constexpr (!detail::KeepsFixedUpdate<T>) m |= Component::kFixedUpdate;
    if constexpr (!detail::KeepsUpdate<T>) m |= Component::kUpdate;
    if constexpr (!detail::KeepsLateUpdate<T>) m |= Component::kLateUpdate;
    if constexpr (!detail::KeepsTriggerEnter<T>) m |= Component::kTriggerEnter;
    if constexpr (!detail::KeepsTriggerStay<T>) m |= Component::kTriggerStay;
    if constexpr (!detail::KeepsTriggerExit<T>) m |= Component::kTriggerExit;
    return m;
}

// Placeholder "component that is a T" test used by the templates.
template <class T>
T* As(Component* c) {
    return dynamic_cast<T*>(c);
}

}  // namespace engine
