#pragma once
// Books the trough fillers by need. Once a second of level time it measures how full the
// unlocked troughs of each animal area are, ranks the areas emptiest first and books, for each
// free area not quite full, one of three work slots and the first free trough filler. The
// booking ends when that filler's job has set off for feed and rested again. The fillers walk on
// their own; the booking only marks them taken. Nothing is saved.
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FeedingArea;
class Helper;

class CropHelperManager : public engine::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr double kRerankSeconds = 1;

    enum class TaskState { isProcessing = 0, isCompleted = 1, notAssigned = 2, notDoable = 3 };
    enum class AnimalAreas { camel = 0, goat = 1, dhCamel = 2, cow = 3, chicken = 4, sheep = 5, ostrich = 6 };
    enum class CropsEatenByAnimals { corn = 0, wheet = 1, cabbage = 2 };
    enum class HelpersTasks {
        pickCorn = 0,
        pickWheet = 1,
        pickCabbage = 2,
        seedCorn = 3,
        seedWheet = 4,
        seedCabbage = 5
    };
    struct TasksData {
        AnimalAreas animalAreas = AnimalAreas::camel;
        CropsEatenByAnimals cropName = CropsEatenByAnimals::corn;
        HelpersTasks helpersTasks = HelpersTasks::pickCorn;
        TaskState taskState = TaskState::notAssigned;
        float fillRate = 0;  // percent of the area's feed slots that are filled
    };

    double processFireRate = 0;  // level time of the next re-ranking
    std::array<bool, kSlots> isprocessing{};
    std::vector<engine::Ref<Helper>> helper;  // the pool
    // Shared records: a waiting routine keeps its task while the list is re-ranked.
    std::vector<std::shared_ptr<TasksData>> taskData;
    // The troughs of each area.
    std::vector<engine::Ref<FeedingArea>> camel, dhCamel, goat, cow, chicken, sheep, ostrich;

    void Start() override;
    void Update() override;
    void manualStart() {}

    // One record per area, in area order, free and empty.
    void InitializeData();
    // The fill rates, then the emptiest first (a stable sort), then the bookings.
    void RefreshDataList();
    void CalculateFillRates(AnimalAreas area);
    void AssignTasksToHelpers();
    // A trough filler that is active and not booked (the area is not consulted).
    bool IsHelperAvailableForTask(const Helper& host, AnimalAreas area) const;
    static AnimalType GetAnimalType(AnimalAreas animalArea);
    static ItemType ReturnItemType(CropsEatenByAnimals eatenType);
    static CropsEatenByAnimals FeedOf(AnimalAreas area);
    const std::vector<engine::Ref<FeedingArea>>& Troughs(AnimalAreas area) const;

  private:
    engine::Routine HelperWorking(int index, engine::Ref<Helper> host, std::shared_ptr<TasksData> task);

    bool saidEmptyPool_ = false;
    std::set<const Helper*> saidWrongJob_;
};
