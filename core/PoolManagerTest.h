#pragma once
// A generic pool keyed by the class of the pooled component (the game itself pools items with
// PoolManager). Templates are prefabs carrying an IPoolable component; each is prewarmed with
// INIT_COUNT hidden copies under a "Runtime Pool" object, one template per frame, starting when
// the pool is made. Spawn takes the oldest given-back copy or makes a new one; Despawn gives one
// back. Spawn of a class no template registered gives nullptr with an error line.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/IPoolable.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace Assets::Brimvale::Scripts {

class PoolManagerTest {
public:
    static constexpr int INIT_COUNT = 20;

    // Starts the prewarm and returns at once.
    explicit PoolManagerTest(std::vector<std::string> templatePrefabs);

    template <class T>
    T* Spawn() {
        auto& queue = state_->m_Pool[std::type_index(typeid(T))];
        while (!queue.empty()) {
            engine::Ref<engine::Component> ref = queue.front();
            queue.pop_front();
            if (T* t = dynamic_cast<T*>(ref.get())) {
                t->OnSpawn();
                return t;
            }
        }
        auto it = state_->m_ItemsByType.find(std::type_index(typeid(T)));
        if (it == state_->m_ItemsByType.end()) {
            engine::Debug::LogError("PoolManagerTest: no template for the spawned class");
            return nullptr;
        }
        engine::GameObject* go = engine::World::current()->Instantiate(it->second, Parent());
        T* t = go ? go->GetComponent<T>() : nullptr;
        if (t) t->OnSpawn();
        return t;
    }
    void Despawn(IPoolable* item);

    // True once every template has been prewarmed.
    bool prewarmed() const { return state_->done; }
    engine::Transform* Parent() const { return state_->m_Parent.get(); }

private:
    struct State {
        std::map<std::type_index, std::deque<engine::Ref<engine::Component>>> m_Pool;
        std::map<std::type_index, std::string> m_ItemsByType;
        engine::Ref<engine::Transform> m_Parent;
        bool done = false;
    };
    static engine::Routine Prewarm(std::shared_ptr<State> state, std::vector<std::string> templates);
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Assets::Brimvale::Scripts
