#pragma once
// The components one per-frame callback reaches, kept dense and in creation order, so a frame
// visits only the components that have the callback and are live.
//
// A component that leaves while the list is being walked leaves a hole (skipped, its slot kept
// for a quick return); one that joins lands in its creation-order place, so it is reached in the
// same walk when it comes after the current one, as a walk over every component would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class DispatchList {
public:
    // order: the component's creation rank, unique and never reused.
    void Add(Component* c, uint64_t order) {
        auto it = std::lower_bound(orders_.begin(), orders_.end(), order);
        size_t pos = static_cast<size_t>(it - orders_.begin());
        if (it != orders_.end() && *it == order) {
            if (!items_[pos]) --holes_;
            items_[pos] = c;
            return;
        }
        orders_.insert(it, order);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), c);
        if (depth_ > 0 && pos <= cursor_) ++cursor_;
    }

    void Remove(uint64_t order) {
        auto it = std::lower_bound(orders_.begin(), orders_.end(), order);
        if (it == orders_.end() || *it != order) return;
        size_t pos = static_cast<size_t>(it - orders_.begin());
        if (!items_[pos]) return;
        items_[pos] = nullptr;
        ++holes_;
        if (depth_ == 0) MaybeCompact();
    }

    // Calls f(component&) for each member, in creation order.
    template <class F>
    void ForEach(F&& f) {
        size_t saved = cursor_;
        ++depth_;
        for (cursor_ = 0; cursor_ < items_.size(); ++cursor_)
            if (Component* c = items_[cursor_]) f(*c);
        --depth_;
        cursor_ = saved;
        if (depth_ == 0) MaybeCompact();
    }

    size_t size() const { return items_.size() - holes_; }
    bool Contains(uint64_t order) const {
        auto it = std::lower_bound(orders_.begin(), orders_.end(), order);
        return it != orders_.end() && *it == order && items_[static_cast<size_t>(it - orders_.begin())];
    }

private:
    void MaybeCompact() {
        // Holes are cheap to skip and let a component that toggles come back without a shift.
        if (holes_ < 64 || holes_ * 4 < items_.size()) return;
        size_t out = 0;
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]) {
                items_[out] = items_[i];
                orders_[out] = orders_[i];
                ++out;
            }
        items_.resize(out);
        orders_.resize(out);
        holes_ = 0;
    }

    std::vector<uint64_t> orders_;
    std::vector<Component*> items_;  // nullptr: a hole
    size_t holes_ = 0;
    size_t cursor_ = 0;
    int depth_ = 0;
};

}  // namespace engine
