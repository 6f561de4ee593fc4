#pragma once
// The animation events of a tomato plant. Throwing the tomatoes and the hit harvest are not built
// yet: the events do nothing and say so once in the log.
#include "engine/Component.h"
#include "engine/Object.h"

class TomatoCropPatch;

class tomatoAnimEvent : public engine::Component {
  public:
    engine::Ref<TomatoCropPatch> tomatoCropPatch;

    void SpawnTomato1();
    void SpawnTomato2();
    void SpawnTomato3();
};
