#pragma once
// Multicast events. A raise calls a snapshot of the subscribers taken when it starts: joins and
// leaves made by handlers take effect at the next raise. A handler bound to a component is
// skipped once that component is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler fn) { return AddImpl(std::move(fn), Ref<Object>(), false); }
    // Bound to an owner: skipped once the owner is destroyed, removable with RemoveOwner.
    EventToken Add(Object* owner, Handler fn) { return AddImpl(std::move(fn), Ref<Object>(owner), true); }
    void Remove(EventToken token) {
        Mutate([&](std::vector<Sub>& v) { std::erase_if(v, [&](const Sub& s) { return s.token == token; }); });
    }
    void RemoveOwner(const Object* owner) {
        Mutate([&](std::vector<Sub>& v) {
            std::erase_if(v, [&](const Sub& s) { return s.bound && (s.owner.get() == owner || !s.owner); });
        });
    }
    void Clear() { subs_.reset(); }
    bool HasSubscribers() const { return subs_ && !subs_->empty(); }
    size_t count() const { return subs_ ? subs_->size() : 0; }

    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Sub>> snapshot = subs_;
        if (!snapshot) return;
        for (const Sub& s : *snapshot) {
            if (s.bound && !s.owner) continue;
            s.fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Sub {
        EventToken token;
        Handler fn;
        Ref<Object> owner;
        bool bound;
    };

    EventToken AddImpl(Handler fn, Ref<Object> owner, bool bound) {
        EventToken t = ++next_token_;
        Mutate([&](std::vector<Sub>& v) { v.push_back(Sub{t, std::move(fn), owner, bound}); });
        return t;
    }
    template <class F>
    void Mutate(F&& f) {
        // Copy on write, so a raise in progress keeps its snapshot.
        auto next = subs_ ? std::make_shared<std::vector<Sub>>(*subs_) : std::make_shared<std::vector<Sub>>();
        f(*next);
        subs_ = std::move(next);
    }

    std::shared_ptr<const std::vector<Sub>> subs_;
    EventToken next_token_ = 0;
};

}  // namespace engine
