/*
 * Implements the scene object operations that go through the world or the child transforms.
 * Creation and lookups use the current world, which must exist, while activation and new
 * components are reported to the world the object was built with. The layer setters walk the
 * children themselves.
 */
#include "engine/GameObject.h"

#include "engine/ShortTypeName.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return World::current()->CreateGameObject(name, parent);
}

GameObject* GameObject::Find(const std::string& path) { return World::current()->FindPath(path); }

GameObject* GameObject::FindWithTag(const std::string& tag) { return World::current()->FindWithTag(tag); }

void GameObject::SetActive(bool on) {
    // A repeated value or a destroyed object stops here, so the world refreshes only on a real
    // change.
    if (active_self_ == on || destroyed()) return;
    active_self_ = on;
    world_->RefreshActive(*this);
}

void GameObject::SetLayerRecursively(int physicsLayer) {
    layer = physicsLayer;
    for (Transform* ch : transform_->children()) ch->gameObject().SetLayerRecursively(physicsLayer);
}

void GameObject::SetRenderLayerRecursively(int l) {
    renderLayer = l;
    for (Transform* ch : transform_->children()) ch->gameObject().SetRenderLayerRecursively(l);
}

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
    // Compares the component's exact runtime type, so a base class name does not find a derived
    // component, unlike GetComponent<T>.
    for (auto& c : components_)
        if (!c->destroyed() && ShortTypeName(typeid(*c)) == typeName) return c.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t callbacks) {
    Component& ref = *c;
    ref.game_object_ = this;
    // The first component is the object's own transform, attached before transform_ is set.
    ref.transform_ = transform_ ? transform_ : dynamic_cast<Transform*>(&ref);
    ref.callbacks_ = callbacks;
    components_.push_back(std::move(c));
    if (callbacks & Component::kTriggers) trigger_receivers_.push_back(&ref);
    // Must come last: by now the component is owned here and its object, transform and callback
    // bits are set.
    world_->OnComponentAdded(*this, ref);
}

}  // namespace engine
