/*
 * Fills one queue per pooled class with hidden copies and takes returned items back into the queue
 * of their class. The constructor starts Prewarm as a routine on the root object; Prewarm
 * registers a template's class first and queues its copies a frame later, and Despawn looks the
 * queue up by that same class. Both work on one State, which the routine co-owns.
 */
#include "core/PoolManagerTest.h"

namespace Assets::Brimvale::Scripts {
namespace {

// Carries the prewarm routine on the "Runtime Pool" object.
class RuntimePool : public engine::Component {};

// Gives the first match in component order, so a prefab with several poolable components is keyed
// by the first.
IPoolable* PoolableOf(engine::GameObject& go) {
    for (const auto& c : go.components())
        if (auto* p = dynamic_cast<IPoolable*>(c.get())) return p;
    return nullptr;
}

}  // namespace

PoolManagerTest::PoolManagerTest(std::vector<std::string> templatePrefabs) {
    engine::GameObject* root = engine::World::current()->CreateGameObject("Runtime Pool");
    state_->m_Parent = &root->transform();
    root->AddComponent<RuntimePool>()->StartRoutine(Prewarm(state_, std::move(templatePrefabs)));
}

// Both parameters are taken by value because the routine runs on after the constructor returns;
// its own shared_ptr keeps State alive even if the pool object goes first.
engine::Routine PoolManagerTest::Prewarm(std::shared_ptr<State> state, std::vector<std::string> templates) {
    engine::World& world = *engine::World::current();
    for (const std::string& prefab : templates) {
        std::vector<engine::GameObject*> copies;
        IPoolable* first = nullptr;
        for (int i = 0; i < INIT_COUNT; ++i) {
            engine::GameObject* go = world.Instantiate(prefab, state->m_Parent.get());
            if (!go) break;
            if (i == 0 && !(first = PoolableOf(*go))) {
                world.Destroy(go);  // no poolable component: the template is skipped
                break;
            }
            copies.push_back(go);
        }
        if (!first) continue;
        const std::type_index kind(typeid(*first));
        // Registered before the wait, so Spawn can already make copies of this class while its
        // queue is still pending.
        state->m_ItemsByType.insert_or_assign(kind, prefab);
        co_await engine::NextFrame();  // the copies are made over a frame
        std::deque<engine::Ref<engine::Component>> queue;
        for (engine::GameObject* go : copies) {
            go->SetActive(false);
            queue.push_back(dynamic_cast<engine::Component*>(PoolableOf(*go)));
        }
        state->m_Pool[kind] = std::move(queue);
    }
    state->done = true;
}

void PoolManagerTest::Despawn(IPoolable* item) {
    if (!item) return;
    // typeid of the dereferenced pointer gives the item's dynamic class, the same key Prewarm
    // uses, not IPoolable.
    auto it = state_->m_Pool.find(std::type_index(typeid(*item)));
    if (it == state_->m_Pool.end()) {
        auto* c = dynamic_cast<engine::Component*>(item);
        engine::Debug::LogWarning(std::string("Trying to despawn item of unknown type: ") +
                                  (c ? c->TypeName() : typeid(*item).name()));
        return;
    }
    item->OnDespawn();
    it->second.push_back(dynamic_cast<engine::Component*>(item));
}

}  // namespace Assets::Brimvale::Scripts
