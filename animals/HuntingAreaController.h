#pragma once
// The hunting ground (GameManager.huntingAreaController): spawns the hunted animals, reuses the
// killed ones, animates them while the game runs and keeps the list of steaks lying in the
// ground, whose number survives a restart ("StakesInHuntingArea").
// Units: world units, seconds.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

class HuntBehaviour;

class HuntingAreaController : public engine::Component {
  public:
    static constexpr size_t kMaxAnimals = 10;   // copies made before killed ones are reused
    static constexpr size_t kTemplatesUsed = 3;  // only the first templates are used
    static constexpr float kRespawnSeconds = 30;
    static constexpr float kSteakHeight = -0.052f;  // restored steaks lie at this height

    // Every hunted animal the ground has added, active or not; the area finder pans to the first.
    std::vector<engine::Ref<HuntBehaviour>> presentAnimals;
    // The hunted-animal templates (prefab names).
    std::vector<std::string> animals;
    engine::Ref<engine::Transform> spawnPoints;  // where animals appear
    int animalCountAlwaysPresent = 0;            // animals added at game start
    // The steaks lying in the ground. Not owned: pooled items; a pick-up removes its own.
    std::vector<engine::Ref<engine::GameObject>> spawnItemsPosition;
    // The box in which restored steaks are laid (world x and z).
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;
    int stakesCount = 0;  // steaks restored at start
    engine::Vector3 randomPosition;

    // Animation parameter ids of "speed" and "behavior".
    static const int Speed;
    static const int Behavior;

    // Restores the lying steaks, then adds the ground's animals.
    void ManualStart();
    // Waits 30 s, then adds one hunted animal to the ground.
    engine::Routine waitForAnimal();
    // A new copy while fewer than 10 exist, else reactivates a random killed one (none: nothing).
    void AddAnimalinArea();
    engine::Vector3 GetRandomPosition();

    void Update() override;

  private:
    void Animate(HuntBehaviour& animal, float now);
    engine::Vector3 SpawnAt() const;
    bool noTemplateLogged_ = false;
};
