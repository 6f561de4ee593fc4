/*
 * Forwards a component's enabling, routines and delayed calls to the world that owns its object,
 * and keeps the component's own tables of named routines, methods and bools. The world does the
 * scheduling; the tables only turn a name into something to run. The forwarding calls go through
 * game_object_, which is null until the component is attached, so they cannot be used in a
 * constructor.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ShortTypeName.h"
#include "engine/World.h"

namespace engine {

const std::string& Component::name() const { return game_object_->name; }

void Component::set_enabled(bool on) {
    // Setting the current value again must not trigger a refresh.
    if (enabled_ == on) return;
    enabled_ = on;
    game_object_->world().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && game_object_->activeInHierarchy();
}

const std::string& ShortTypeName(const std::type_info& type) {
    // Demangling allocates and walks the whole name: once per type and thread is enough.
    thread_local std::unordered_map<std::type_index, std::string> names;
    // One lookup both finds a known type and adds an empty entry for a new one. References to map
    // elements survive rehashing, so the returned string stays valid for the life of the thread.
    auto [it, fresh] = names.try_emplace(std::type_index(type));
    if (fresh) {
        const char* mangled = type.name();
        int status = 0;
        // __cxa_demangle returns malloc memory, hence free as the deleter. If it fails, the
        // mangled name is used.
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         std::free);
        std::string full = status == 0 && demangled ? demangled.get() : mangled;
        // Keeps what follows the last "::": "engine::HudWindow" becomes "HudWindow".
        auto pos = full.rfind("::");
        it->second = pos == std::string::npos ? full : full.substr(pos + 2);
    }
    return it->second;
}

// typeid on a polymorphic object gives the derived class, not Component.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return game_object_->world().StartRoutineOn(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(const std::string& name) {
    auto it = routine_factories_.find(name);
    if (it == routine_factories_.end()) {
        Debug::LogError("StartRoutine: no routine named " + TypeName() + "." + name);
        return {};
    }
    // The factory builds a new Routine for every start. The name goes along so that StopRoutine
    // can find the routine by it; the overload taking a Routine passes none.
    return game_object_->world().StartRoutineOn(*this, it->second(), name);
}

void Component::StopRoutine(RoutineHandle handle) { game_object_->world().StopRoutine(handle); }
void Component::StopRoutine(const std::string& name) { game_object_->world().StopRoutinesNamed(*this, name); }
void Component::StopAllRoutines() { game_object_->world().StopRoutinesOf(*this); }
bool Component::IsRunning(RoutineHandle handle) const { return game_object_->world().IsRunning(handle); }

void Component::RegisterRoutine(const std::string& name, std::function<Routine()> factory) {
    // Registering a name again replaces the earlier factory.
    routine_factories_[name] = std::move(factory);
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
    methods_[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may register or replace methods
    fn();
    return true;
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    // The interval of -1 marks a single call.
    game_object_->world().ScheduleInvoke(*this, name, delaySeconds, -1.0);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds) {
    // A negative interval is raised to 0, which keeps it distinct from the single-call mark.
    game_object_->world().ScheduleInvoke(*this, name, delaySeconds, std::max(0.0f, intervalSeconds));
}

// A null name stands for every pending call of this component.
void Component::CancelInvoke() { game_object_->world().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { game_object_->world().CancelInvokes(*this, &name); }
bool Component::IsInvoking() const { return game_object_->world().IsInvoking(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return game_object_->world().IsInvoking(*this, &name); }

void Component::RegisterBool(const std::string& name, std::function<bool()> getter) {
    bools_[name] = std::move(getter);
}

// An unknown name also returns false, so read found before trusting the result.
bool Component::GetBool(const std::string& name, bool& found) const {
    auto it = bools_.find(name);
    found = it != bools_.end();
    return found ? it->second() : false;
}

}  // namespace engine
