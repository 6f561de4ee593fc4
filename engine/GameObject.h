#pragma once
// A scene object: a name, a tag, a physics layer and a render layer, its own active flag, a
// Transform and components in the order they were added.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    // A new empty object in the current world (at the root, or under parent).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // Scene-wide path lookup ("SettingWindow/MusicToggle"), inactive objects included.
    static GameObject* Find(const std::string& path);
    static GameObject* FindWithTag(const std::string& tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;        // physics layer
    int renderLayer = 0;  // drawn layer, independent of physics

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }
    void SetLayerRecursively(int physicsLayer);
    void SetRenderLayerRecursively(int layer);
    World& world() const { return *world_; }
    // Index of the scene the object belongs to; -1 once kept across loads.
    int scene() const { return scene_; }
    bool kept() const { return kept_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), CallbacksOf<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then depth-first in child order; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active_in_hierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->transform_->parent() ? &g->transform_->parent()->gameObject() : nullptr)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // By class name without namespaces; nullptr when none.
    Component* GetComponentByTypeName(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components that override a trigger callback, in the order they were added.
    const std::vector<Component*>& triggerReceivers() const { return trigger_receivers_; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> c, uint8_t callbacks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_in_hierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* ch : transform_->children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> trigger_receivers_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool kept_ = false;
    int scene_ = 0;
    size_t creation_index_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return game_object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return game_object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return game_object_->GetComponentInParent<T>();
}

}  // namespace engine
