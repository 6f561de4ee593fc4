#pragma once
// Area-unlock highlight step of the storage, followed by a highlight of the silo. It marks the
// tutorial complete before its own end.
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class UnlockStorage : public TutorialTask {
  public:
    static constexpr double kSetUpDelay = 5;  // seconds before the bought area's items come on

    engine::Ref<engine::GameObject> objectsToShowFirst;  // the storage buy zone
    engine::Ref<engine::Transform> previewPoint, siloPoint;
    engine::Ref<engine::GameObject> objectsToShowSecond;  // the silo

    void Enter() override;
    engine::Routine UpdateRoutine() override;

  private:
    engine::Routine SetUpBoughtArea();
};
