#pragma once
// The chicken yard: sends fed chickens one by one to random spots to lay, keeps the eggs lying
// there (their number is saved and laid out again at start) and plays the chickens' idle poses.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class AutoHerdBehavior;
namespace engine {
class Material;
class Transform;
}  // namespace engine

class ChickenAreaController : public engine::Component {
  public:
    // Candidates drawn for a restored egg's spot before the last one is taken as it is.
    static constexpr int kMaxSpotDraws = 100;
    static constexpr float kEggHeight = -0.052f;

    int processTime = 0;  // laying time, seconds
    std::shared_ptr<engine::Material> chickenMaterial;
    std::vector<engine::Ref<AutoHerdBehavior>> autoHerds;  // scene order: first ready goes first
    float processFireRate = 0;                              // next dispatch check (level time)
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;
    // x and z coordinates of laying spots taken by lying eggs (world units).
    std::vector<float> excludedXPoints, excludedZPoints;
    engine::Ref<engine::Transform> randomPoints;  // marker moved to each new laying spot
    int eggsCount = 0;
    // The eggs lying in the yard, oldest first (collectors walk to the first one). Not owned:
    // pooled items.
    std::vector<engine::Ref<engine::GameObject>> eggsPosition;
    std::vector<engine::Ref<engine::GameObject>> existingTransforms;  // restored eggs keep clear
    float collisionRadius = 1.2f;
    engine::Vector3 randomPosition;

    void Start() override;
    void Update() override;

    // Takes the laying time from the tuning record.
    void ManualStart();
    // Tops the yard up to four eggs for the egg tutorial.
    void SpawnEggsForTutorial();
    engine::Vector3 GetRandomPosition();
    engine::Vector3 GenerateRandomDestinationWithExclusions();
    AutoHerdBehavior* getReadyHerd() const;
    void AddExcludedXPoint(engine::Vector3 point) { excludedXPoints.push_back(point.x); }
    void AddExcludedZPoint(engine::Vector3 point) { excludedZPoints.push_back(point.z); }
    // Golden hens while the golden-egg booster runs; plain again when it ends.
    void ActivateGoldenEggs(bool activate);
    // Takes a picked-up egg out of eggsPosition; an egg not listed changes nothing.
    void RemoveEgg(const engine::GameObject& egg);
    // Remove every entry equal to the point's x (z).
    void RemoveExcludedXPoint(engine::Vector3 point);
    void RemoveExcludedZPoint(engine::Vector3 point);

    // The idle poses of standing birds, shared with the nest areas.
    static void PlayIdleAnimations(const std::vector<engine::Ref<AutoHerdBehavior>>& birds, double now);

  private:
    engine::Routine processIenum(engine::Ref<AutoHerdBehavior> herdBehavior, engine::Ref<engine::Transform> point);
    engine::Routine FillFiller(engine::Ref<AutoHerdBehavior> herdBehavior, float duration);
    void LayOutEgg(engine::Vector3 at);
};
