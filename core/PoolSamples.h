#pragma once
// Sample poolable components of the generic pool: spawning shows their object, despawning hides it.
#include "core/IPoolable.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Assets::Brimvale::Scripts {

class PoolSample : public engine::Component, public IPoolable {
public:
    void OnSpawn() override { gameObject().SetActive(true); }
    void OnDespawn() override { gameObject().SetActive(false); }
};

class Apple : public PoolSample {};
class Mango : public PoolSample {};
class Orange : public PoolSample {};

}  // namespace Assets::Brimvale::Scripts
