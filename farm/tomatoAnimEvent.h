#pragma once
// The animation events of a tomato plant: near the end of its growth the plant throws three
// tomatoes, one from each spawn point, to random spots around it, where they wait for the vacuum;
// then its hit event harvests the patch. A thrown tomato can be collected only once it has landed.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class TomatoCropPatch;

class tomatoAnimEvent : public engine::Component {
  public:
    engine::Ref<TomatoCropPatch> tomatoCropPatch;
    std::vector<engine::Ref<engine::Transform>> tomatoPosition;  // spawn points 0, 1 and 2
    float jumpRadius = 1;                                        // half-width of the landing square
    float jumpPower = 1;                                         // height of the throw
    float jumpDuration = 1;                                      // seconds

    void Awake() override;

    void HitEvent();
    void SpawnTomato1() { SpawnTomato(0); }
    void SpawnTomato2() { SpawnTomato(1); }
    void SpawnTomato3() { SpawnTomato(2); }

  private:
    void SpawnTomato(size_t point);
};
