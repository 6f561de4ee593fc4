#pragma once
// A component the generic pool can hand out and take back.
namespace Assets::Brimvale::Scripts {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

}  // namespace Assets::Brimvale::Scripts
