#pragma once
// On the player character: entering a crop field's volume (by tag) selects that field's crop
// behaviour, which ticks every tickDelay seconds while the player stays: it releases a herd,
// shows the seed sack or, on a ripe field, the harvest tool while a ripe patch is within reach,
// and sets the in-crop pace. Leaving the field (the same tag) hides the tools.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "farm/CropsData.h"
#include "farm/PlayerInteractionCabage.h"
#include "farm/PlayerInteractionCorn.h"
#include "farm/PlayerInteractionTomato.h"
#include "farm/PlayerInteractionWaterMelon.h"
#include "farm/PlayerInteractionWheat.h"

class PlayerController;

class PlayerCropInteractor : public engine::Component {
  public:
    enum class PlayerCropState {
        none = 0,
        Corn = 1,
        SecondCorn = 2,
        WaterMelon = 3,
        Cabage = 4,
        Tomato = 5,
        wheat = 6
    };

    engine::Ref<engine::GameObject> seedSack, wateringCan, sickle, sword, cutter;
    std::shared_ptr<CropsData> cornCropData, cornCropData2, waterMelonCropData, cabageCropData,
        tomatoCropData, wheatCropData;
    float tickDelay = 0.5f;  // seconds
    PlayerInteractionCorn CornInteraction;
    PlayerInteractionWaterMelon WaterMelonInteraction;
    PlayerInteractionCabage CabageInteraction;
    PlayerInteractionTomato TomatoInteraction;
    PlayerInteractionWheat wheatInteraction;
    ICropInteractions* currentBehavior = nullptr;
    PlayerCropState currentCrop = PlayerCropState::none;
    engine::RoutineHandle updateRoutine;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnterState();
    void ExitState();
    PlayerController* Player() const;

    // The field of a volume's tag (none for other tags), and the tag of a field.
    static PlayerCropState StateOfTag(const std::string& tag);
    static const char* TagOf(PlayerCropState state);

  private:
    ICropInteractions* BehaviorOf(PlayerCropState state);
    engine::Routine TickLoop(ICropInteractions* behavior);
    engine::Routine HideToolsLater();
};
