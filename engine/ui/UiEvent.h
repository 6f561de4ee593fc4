#pragma once
// The listener list of a widget (a button's click, a toggle's change): add, remove, remove all,
// invoke. An invoke calls the listeners present when it starts.
#include <functional>

#include "engine/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
  public:
    EventToken AddListener(std::function<void(Args...)> fn) { return event_.Add(std::move(fn)); }
    // Skipped once owner is destroyed.
    EventToken AddListener(Object* owner, std::function<void(Args...)> fn) {
        return event_.Add(owner, std::move(fn));
    }
    void RemoveListener(EventToken token) { event_.Remove(token); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Raise(args...); }
    size_t listenerCount() const { return event_.count(); }

  private:
    Event<Args...> event_;
};

}  // namespace engine
