#pragma once
// Books the herders by need. Once a second of level time it weighs the herding tasks (one per
// animal kind, from the bottles the editor asks for), ranks them heaviest first and books, for
// each free task whose kind has an animal to fetch, one of three work slots and the first free
// herder. The booking ends when that herder's job rests again. The herders walk on their own;
// the booking only marks them taken. Nothing is saved.
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Helper;

class HerderHelperManager : public engine::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr double kRerankSeconds = 1;

    enum class TaskState { isProcessing = 0, isCompleted = 1, notAssigned = 2, notDoable = 3 };
    // Also the animal kind of the task.
    enum class HelpersTasks { camel = 0, DhCamel = 1, Goat = 2, Cow = 3 };
    struct TasksData {
        HelpersTasks helpersTasks = HelpersTasks::camel;
        TaskState taskState = TaskState::notAssigned;
        int Count = 0;  // the task's weight
    };

    double processFireRate = 0;  // level time of the next re-ranking
    std::array<bool, kSlots> isProcessing{};
    std::vector<engine::Ref<Helper>> herderHelper;  // the pool
    // Shared records: a waiting routine keeps its task while the list is re-ranked.
    std::vector<std::shared_ptr<TasksData>> taskData;
    int camelBottlesRquired = 0, goatBottlesRequired = 0, cowBottlesRequired = 0;

    void Start() override;
    void Update() override;

    // One record per task kind, in kind order, free and weightless.
    void PopulateTaskData();
    // Weighs the tasks, ranks them (a stable sort: equal weights keep their order) and books.
    void CalculateCounts();
    void AssignTasksToHelpers();
    // A herder that is active, not booked, of the herder kind (the task's kind is not consulted).
    bool IsHelperAvailableForTask(const Helper& helper, HelpersTasks task) const;
    static AnimalType GetAnimalType(int animalType);
    // The weight of a task from the editor's bottle counts.
    int Weight(HelpersTasks task) const;

  private:
    engine::Routine HelperWorking(int index, engine::Ref<Helper> helper, std::shared_ptr<TasksData> task);

    bool saidEmptyPool_ = false;
    std::set<const Helper*> saidWrongJob_;
};
