#pragma once
// A small priority queue kept as a list in the order items were added. Dequeue scans the whole
// list for the smallest priority; among equal priorities the earliest added wins. Meant for a
// few dozen items.
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class NodePriorityQueue {
  public:
    std::vector<std::pair<T, float>> elements;

    int Count() const { return static_cast<int>(elements.size()); }
    void Enqueue(T item, float priority) { elements.emplace_back(std::move(item), priority); }
    // The item with the smallest priority, removed. The queue must not be empty (check Count).
    T Dequeue() {
        size_t best = 0;
        for (size_t i = 1; i < elements.size(); ++i)
            if (elements[i].second < elements[best].second) best = i;
        T item = std::move(elements[best].first);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }
    bool Contains(const T& item) const {
        for (const auto& e : elements)
            if (e.first == item) return true;
        return false;
    }
};
